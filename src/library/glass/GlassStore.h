#pragma once
#include "data/ResultSet.h"
#include "library/common/LibraryDb.h"

// Glass kinds (wdx_scm_boliCate) and their stock sheets (wdx_scm_boli).
TResultSet OpenGlassKinds();
TResultSet OpenGlassSheets(const QString& cateID);

// `kind` holds cateName, and cateID for an update.
bool InsertGlassKind(const TRecord& kind);
bool UpdateGlassKind(const TRecord& kind);
bool DeleteGlassKind(const QString& cateID);

// `sheet` holds length, width, houdu, color, price and CateID for an insert,
// blID instead of CateID for an update.
bool InsertGlassSheet(const TRecord& sheet);
bool UpdateGlassSheet(const TRecord& sheet);
bool DeleteGlassSheet(const QString& blID);

// The material schemes and the projects that still refer to a kind.
QVector<TUsage> GlassKindUsage(const QString& cateID);
