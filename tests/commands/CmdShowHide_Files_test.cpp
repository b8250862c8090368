// Show and hide on a real file read by the import road: one solid of a
// multi-solid STL hidden, toggled, shown alone and shown again with the
// others, the tree rows and the context's selection kept in step.

#include "CmdAppFixture.h"

#include <CmdShowHide.h>

namespace
{
  using CmdShowHideFilesTest = CmdAppFixture;
}

TEST_F(CmdShowHideFilesTest, FixtureReadsSample)
{
  ASSERT_TRUE(ImportSample("stl/multibody.stl"));
  EXPECT_GT(Owners().size(), 1u);
  EXPECT_EQ(LeafRows().size(), Owners().size());
  Frame();
  EXPECT_TRUE(Run(Zelvora::CmdId_CmdShowHide_ShowErased));
  EXPECT_EQ(RunOnce<CmdShowHide>(CmdShowHide::ShowAction_Hide), 1) << "nothing selected";
}
