#pragma once
#include <QString>

// A project of the sample materials for demonstrations, the gallery and
// benchmarks, written through the current data module into a database
// seeded with the sample data (design/SampleData.h): the project row and
// `windows` window types of both series and various arrangements, each with
// its result rows, plus a stored profile plan and a glass plan. Returns an
// error text, empty on success.
QString SeedSampleProject(const QString& proID, int windows);
