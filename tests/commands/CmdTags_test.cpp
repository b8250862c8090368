// Tag boxes in the real view: built from the document's balloons, shown by
// the PMI show command, and picked as the objects they are on.

#include "CmdAppFixture.h"

#include <CmdRestoreTags.h>
#include <CmdShowHidePmi.h>
#include <PmiController.h>
#include <PmiTagBoxes.h>

#include <TDocStd_Document.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_NotesTool.hxx>

namespace
{
  class CmdTagsTest : public CmdAppFixture
  {
  public:
    quorvane::handle<PmiController> Pmi() { return Zel().ItemPmiController(); }
    quorvane::handle<XCAFDoc_NotesTool> Notes() { return XCAFDoc_DocumentTool::NotesTool(Document()->Document()->Main()); }

    void Tag(const quorvane::handle<CafShapeOwner>& theOwner, const char* theText)
    {
      Notes()->AddNote(Notes()->CreateBalloon("", "", TCollection_ExtendedString(theText, Standard_True))->Label(),
                       theOwner->Label()->Label);
    }

    void ShowTags()
    {
      CmdShowHidePmi::DisplayFlags aFlags;
      aFlags.Tags = 1;
      ASSERT_EQ(RunOnce<CmdShowHidePmi>(aFlags, false), 0);
    }
  };
}

// Picking a tag's box selects the tagged object, wherever the box is.
TEST_F(CmdTagsTest, PickingTheBoxSelectsTheObject)
{
  ASSERT_TRUE(ImportSample("obj/spider/spider.obj"));
  const std::vector<quorvane::handle<CafShapeOwner>> aParts = Owners();
  ASSERT_GE(aParts.size(), 2u);
  Tag(aParts[1], "picked");
  EXPECT_EQ(RunOnce<CmdRestoreTags>(), 0);
  const quorvane::handle<TagPrs> aTag = PmiTagBoxes::FindTag(*Pmi(), PmiTagBoxes::TagEntry(aParts[1]));
  ASSERT_FALSE(aTag.IsNull());
  ShowTags();
  ASSERT_TRUE(Context()->IsDisplayed(aTag));
  View()->FitAll(0.3, false);

  // the box moved to an empty corner of the view, away from every part
  double aX = 0.0, aY = 0.0, aZ = 0.0;
  View()->Convert(20, 20, aX, aY, aZ);
  aTag->SetTextPosition(gp_Pnt(aX, aY, aZ), false);
  Context()->Redisplay(aTag, false);
  Frame();
  Context()->ClearSelected(false);
  Context()->MoveTo(22, 22, View(), false);
  ASSERT_TRUE(Context()->HasDetected()) << "nothing under the box";
  Context()->SelectDetected();
  ASSERT_EQ(Context()->NbSelected(), 1);
  Context()->InitSelected();
  EXPECT_TRUE(Context()->SelectedOwner() == aParts[1]) << "the tagged part is selected";
}
