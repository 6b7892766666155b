#include "design/FrameTemplate.h"

#include <gtest/gtest.h>

// A template's icon holds its whole outline: an arc of more than half a
// circle reaches beyond its ends and its apex on both sides.
TEST(TemplateFit, HoldsTheWholeArcWithinTheMargin)
{
    const struct {
        const char* name;
        TRegion lines; // in designer pixels
        TTemplateFit fit;
    } cases[] = {
        // Stored 0 … 30 both ways: one pixel of margin, one unit a pixel.
        {"a semicircular arch",
         {MakeLine(100, 200, 100, 300), MakeLine(100, 300, 300, 300), MakeLine(300, 300, 300, 200),
          MakeArcLine({300, 200}, {100, 200}, 100, true)},
         {1, 1, 1}},
        // Stored as a chord 0 … 30 with a circle of radius 16.25 round
        // (15, -6.25): the outline spans -1.25 … 31.25 across and -22.5 … 0
        // down, so 32.5 units fill the 30 pixels.
        {"more than half a circle",
         {MakeArcLine({300, 100}, {100, 100}, 150, true), MakeLine(100, 100, 300, 100)},
         {30 / 32.5, 1 + 1.25 * 30 / 32.5, 1 + 22.5 * 30 / 32.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TTemplateFit fit = FitFrameTemplate(FrameTemplateXml(TFrame(c.lines)), 32, 1);
        EXPECT_NEAR(fit.s, c.fit.s, 1e-9);
        EXPECT_NEAR(fit.dx, c.fit.dx, 1e-9);
        EXPECT_NEAR(fit.dy, c.fit.dy, 1e-9);
    }
}
