#include "gallery/Shots.h"

#include "optimize/forms/UWating.h"

std::unique_ptr<QWidget> ShotWating()
{
    auto w = std::make_unique<TfrmWating>();
    w->SetMaximum(6);
    for (int i = 0; i < 4; ++i)
        w->Step();
    return w;
}
