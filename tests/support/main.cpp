#include <gmock/gmock.h>

#include "support/Driver.h"

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    const tremio::HeadlessApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
