/*
 * Checks every text with expectations that do not stop the test, so one run can report several
 * misfits, each traced by its text.
 */
#include "support/text_fit.h"

#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"

void ExpectTextsFit(Ref<Object> root, const Rect& screen) {
    for (const Ref<ui::Text>& text : root->GetAllInChildren<ui::Text>()) {
        SCOPED_TRACE(text->text);
        const Rect rect = text->area()->ScreenRect();
        if (!text->object()->GetInParents<ui::ScrollView>())
            EXPECT_TRUE(screen.Grown(1).Contains(rect.min) && screen.Grown(1).Contains(rect.max));
        EXPECT_LE(text->PreferredSize().x, text->area()->Size().x + 0.5f);
        EXPECT_LE(text->PreferredSize().y, text->area()->Size().y + 0.5f);
        // Text shrunk to fit would pass the checks above.
        EXPECT_EQ(text->Layout().Style().size, text->style.size);
    }
}
