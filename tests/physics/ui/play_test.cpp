// The animated physics windows played as a user plays them: opened by name as the launcher
// opens them and left to their own timers, the spring swinging and the summation over the
// shell running to its result.
#include <cmath>
#include <functional>
#include <set>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "physics/ui/dyna.h"
#include "physics/ui/fmeta.h"
#include "physics/ui/register_windows.h"
#include "shell/ui/window_registry.h"
#include "support/play.h"
#include "support/test_support.h"

namespace {

using testsupport::openByName;
using testsupport::waitFor;

class PhysicsPlayTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        physics::register_windows();
    }
};

TEST_F(PhysicsPlayTest, SpringAndMassSwingOnTheirOwn)
{
    auto* w = openByName<physics::dyna>("dyna", testsupport::Opened::Exposed);
    ASSERT_TRUE(w);
    std::set<int> massTops, springHeights;
    EXPECT_TRUE(waitFor([&] {
        massTops.insert(w->ib->y());
        springHeights.insert(w->ir->height());
        return massTops.size() >= 3 && springHeights.size() >= 3;
    }));
}

TEST_F(PhysicsPlayTest, ShellSummationRunsToTheClosedFormResult)
{
    auto* w = openByName<physics::fmeta>("fmeta", testsupport::Opened::Exposed);
    ASSERT_TRUE(w);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_TRUE(w->r[4]->isVisible());  // the rows counted while it runs
    ASSERT_TRUE(waitFor([&] { return !w->r[4]->isVisible(); }));
    EXPECT_FALSE(w->runner->busy());
    // The sliders' defaults: the shell pulls nothing inside, the core -0,3125.
    ASSERT_FALSE(w->r[0]->text().isEmpty());
    EXPECT_LT(std::fabs(w->r[0]->text().toDouble()), 0.001);
    EXPECT_NEAR(w->r[1]->text().toDouble(), -0.3125, 1e-4);
}

}  // namespace
