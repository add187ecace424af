#include <gtest/gtest.h>

#include "program_output.h"

namespace kvr {

#ifdef Q_OS_LINUX
// The program links none of its modules' libraries: each module brings its
// own at its first use (qpdf with the first package, Qt Print Support with
// the first printer), so that the desktop's first window does not wait for them.
TEST(ProgramModule, TheProgramLinksNoModulesLibrary) {
    const QString linked = ProgramOutput("ldd", {KVR_BINARY});
    ASSERT_TRUE(linked.contains("libQt6Core")) << linked.toStdString();
    for (const char* library : {"libqpdf", "libQt6PrintSupport"})
        EXPECT_FALSE(linked.contains(library)) << library << "\n" << linked.toStdString();
}
#endif

}  // namespace kvr
