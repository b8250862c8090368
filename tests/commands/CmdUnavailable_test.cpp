// The stand-in of a command this build lacks: a warning naming it and the
// result 1, on every run.

#include "../viewer/VelkViewer_TestTools.h"

#include <CmdUnavailable.h>

#include <gtest/gtest.h>

TEST(CmdUnavailable, WarnsWithTheNameAndFails)
{
  for (const char* aName : {"CmdCopy", "CmdShapeProperties"})
  {
    VelkViewer_TestTools::ScopedCollector aMessages;
    quorvane::handle<CmdUnavailable> aCmd = new CmdUnavailable(nullptr, aName);
    EXPECT_EQ(1, aCmd->Perform());
    EXPECT_EQ(1, aCmd->Perform());
    const auto anEntries = aMessages->Entries();
    ASSERT_EQ(2u, anEntries.size());
    EXPECT_EQ(TCollection_AsciiString(aName) + " is not available in this build", anEntries[0].Text);
    EXPECT_EQ(Message_Warning, anEntries[0].Gravity);
  }
}
