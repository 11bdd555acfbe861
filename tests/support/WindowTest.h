#pragma once

#include <gmock/gmock.h>

#include "core/Messages.h"
#include "support/Driver.h"
#include "support/Lines.h"

namespace tremio {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Each test has a freshly started program, at its main menu.
class WindowTest : public testing::Test, public Driver {};

}  // namespace tremio
