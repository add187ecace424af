#include <gtest/gtest.h>

#include "program_output.h"

namespace kvr {

#ifdef Q_OS_LINUX
// The program does not link Qt Print Support: the printing module brings it
// with the first printer, so that the desktop's first window does not wait for it.
TEST(SystemPrinting, TheProgramLoadsPrintSupportOnlyWithTheModule) {
    const QString linked = ProgramOutput("ldd", {KVR_BINARY});
    ASSERT_TRUE(linked.contains("libQt6Core")) << linked.toStdString();
    EXPECT_FALSE(linked.contains("libQt6PrintSupport")) << linked.toStdString();
}
#endif

}  // namespace kvr
