#include "IGESData_TestTools.hxx"
#include "IGESRead_TestTools.hxx"

#include <IGESControl_Reader.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

// The shape reader takes one shape per root, and stops at once when the
// user asks.
TEST(IGESControl_Reader, OneShapePerRootUntilTheUserStops)
{
  IGESRead_TestTools::Install();
  for (const bool isBreaking : { false, true })
  {
    SCOPED_TRACE(isBreaking);
    IGESControl_Reader aReader;
    ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(IGESData_TestTools::SamplePath("sample_ansys.igs").c_str()));
    ASSERT_EQ(4, aReader.NbRootsForTransfer());
    const quorvane::handle<Message_ProgressIndicator> aProgress =
      isBreaking ? new IGESData_TestTools::BreakingProgress() : nullptr;
    EXPECT_EQ(isBreaking ? 0 : 4, aReader.TransferRoots(aProgress));
    EXPECT_EQ(isBreaking ? 0 : 4, aReader.NbShapes());
    int aNbVertices = 0;
    for (TopExp_Explorer anExp(aReader.OneShape(), TopAbs_VERTEX); !aReader.OneShape().IsNull() && anExp.More(); anExp.Next())
      ++aNbVertices;
    EXPECT_EQ(isBreaking ? 0 : 4, aNbVertices);
    EXPECT_NE(std::string::npos, IGESRead_TestTools::TransferMessages(aReader).find("322 warning"));
  }
}
