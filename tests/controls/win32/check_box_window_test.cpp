// The Win32 check box keeps its answer to Checked() between questions (a scan asks before
// every image): whatever moves the mark by a message to its window, another program or a
// screen reader included, must still be seen at the next question.
#include <windows.h>

#include <gtest/gtest.h>

#include "controls/application.h"
#include "controls/check_box.h"
#include "controls/form.h"
#include "controls_testing/user.h"
#include "peer_of.h"
#include "peers/check_box_peer.h"
#include "win32/native_widget.h"

namespace velkoran {
namespace {

TEST(Win32CheckBoxTest, CheckedFollowsEveryMessageThatMovesTheMark) {
    Application->Initialize();
    {
        TForm form;
        auto* box = new TCheckBox(&form);
        box->SetBounds(0, 0, 120, 24);
        form.SetClientSize(200, 100);
        form.Show();
        const HWND window = HandleOf(PeerOf<CheckBoxPeer>(*box));
        const struct {
            const char* how;
            UINT message;
            WPARAM wparam;
            bool checked;
        } cases[] = {
            {"checked from outside", BM_SETCHECK, BST_CHECKED, true},
            {"cleared from outside", BM_SETCHECK, BST_UNCHECKED, false},
            {"clicked", BM_CLICK, 0, true},
            {"clicked again", BM_CLICK, 0, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.how);
            const bool before = box->Checked();
            SendMessageW(window, c.message, c.wparam, 0);
            EXPECT_NE(before, c.checked);
            EXPECT_EQ(box->Checked(), c.checked);
        }
        box->SetChecked(true);
        EXPECT_TRUE(box->Checked());
    }
    seam::ShutDownWindowSystem();
}

}  // namespace
}  // namespace velkoran
