// The per-frame note update stays silent. The dimension commands store a
// measured dimension in the document and show it; notes, tags and PMI
// shapes follow the document.

#include "CmdAppFixture.h"
#include "DimensionTestTools.h"

#include <CmdDefineAngle.h>
#include <CmdDefineDistance.h>
#include <CmdDefineRadius.h>
#include <CmdRestoreTags.h>
#include <CmdSaveNote.h>
#include <CmdShowHidePmiShape.h>
#include <CmdUpdateNote.h>
#include <PmiController.h>
#include <PmiTagBoxes.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionLabel.h>

#include <AIS_GlobalStatus.hxx>
#include <AIS_Shape.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Circ.hxx>

#include <QSignalSpy>

#include <cmath>
#include <functional>

namespace
{
  class CmdPmiStandInsTest : public CmdAppFixture
  {
  public:
    quorvane::handle<PmiController> Pmi() { return Zel().ItemPmiController(); }
    TDF_Label Main() { return Document()->Document()->Main(); }
    quorvane::handle<XCAFDoc_DimTolTool> DimTol() { return XCAFDoc_DocumentTool::DimTolTool(Main()); }

    //! The only dimension of the document, with its object; null when there is not exactly one.
    quorvane::handle<XCAFDimTolObjects_DimensionObject> OnlyDimension(TDF_Label& theLabel)
    {
      return DimensionTestTools::OnlyDimension(Document()->Document(), theLabel);
    }
  };

  const gp_Ax2 THE_PLANE(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0));
}

TEST_F(CmdPmiStandInsTest, EachSaysItIsNotAvailableAndFails)
{
  const struct
  {
    const char* Name;
    std::function<int()> Run;
    int Result;
  } aCases[] = {
    {"CmdUpdateNote", [&] { return RunOnce<CmdUpdateNote>(); }, 0},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    IETest::MessageRecorder aRecorder;
    EXPECT_EQ(aCase.Run(), aCase.Result);
    const std::string aText = std::string(aCase.Name) + " is not available in this build";
    EXPECT_EQ(aRecorder.Count(aText, Message_Trace), aCase.Result);
    EXPECT_EQ(aRecorder.Texts().size(), size_t(aCase.Result)) << "nothing else is said";
  }
}

// ---- dimensions made of measurements

TEST_F(CmdPmiStandInsTest, DimensionsAreStoredAndShown)
{
  const TopoDS_Shape aFirst = BRepBuilderAPI_MakeVertex(gp_Pnt(0.0, 0.0, 0.0)).Shape();
  const TopoDS_Shape aSecond = BRepBuilderAPI_MakeVertex(gp_Pnt(3.0, 4.0, 0.0)).Shape();
  const TopoDS_Shape anEdge =
    BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0)), 2.0)).Shape();
  const gp_Pnt aText(1.0, 1.0, 1.0);
  const struct
  {
    const char* Name;
    std::function<int()> Run;
    XCAFDimTolObjects_DimensionType Type;
    double Value; //!< as the document keeps it
    double Shown; //!< as the label writes it
    int NbLinked; //!< shape labels linked to the dimension
    bool HasPoint2;
    const char* Label; //!< the name given
  } aCases[] = {
    // shapes the document does not know are added as free shapes and linked
    {"distance between new shapes",
     [&] {
       return RunOnce<CmdDefineDistance>(TCollection_ExtendedString("Distance 5"), 5.0, THE_PLANE, TDF_Label(),
                                         aFirst, gp_Pnt(0.0, 0.0, 0.0), TDF_Label(), aSecond, gp_Pnt(3.0, 4.0, 0.0),
                                         aText);
     },
     XCAFDimTolObjects_DimensionType_Location_LinearDistance, 5.0, 5.0, 2, true, "Distance 5"},
    // the document holds the first and second points, never the vertex, and
    // the angle in radians; the label writes the degrees measured
    {"angle",
     [&] {
       return RunOnce<CmdDefineAngle>(TCollection_ExtendedString("Angle 90"), 90.0, THE_PLANE, aFirst, aSecond,
                                      gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(0.0, 1.0, 0.0), aText);
     },
     XCAFDimTolObjects_DimensionType_Size_Angular, M_PI / 2.0, 90.0, 2, true, "Angle 90"},
    {"radius",
     [&] {
       return RunOnce<CmdDefineRadius>(TCollection_ExtendedString("Radius 2"), anEdge, gp_Pnt(2.0, 0.0, 0.0),
                                       gp_Circ(THE_PLANE, 2.0), THE_PLANE, 2.0, false, aText);
     },
     XCAFDimTolObjects_DimensionType_Size_Radius, 2.0, 2.0, 1, false, "Radius 2"},
    // a diameter doubles the value but keeps the radius in its name
    {"diameter",
     [&] {
       return RunOnce<CmdDefineRadius>(TCollection_ExtendedString("Radius 2"), anEdge, gp_Pnt(2.0, 0.0, 0.0),
                                       gp_Circ(THE_PLANE, 2.0), THE_PLANE, 2.0, true, aText);
     },
     XCAFDimTolObjects_DimensionType_Size_Diameter, 4.0, 4.0, 1, false, "Radius 2"},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Document()->NewDocument();
    Pmi()->myDimensions.Clear();
    ASSERT_EQ(aCase.Run(), 0);
    TDF_Label aLabel;
    const quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = OnlyDimension(aLabel);
    ASSERT_FALSE(anObject.IsNull());
    EXPECT_EQ(anObject->GetType(), aCase.Type);
    EXPECT_DOUBLE_EQ(anObject->GetValue(), aCase.Value);
    EXPECT_TRUE(anObject->HasPoint());
    EXPECT_EQ(anObject->HasPoint2(), aCase.HasPoint2);
    EXPECT_TRUE(anObject->HasPlane());
    EXPECT_TRUE(anObject->HasTextPoint());
    EXPECT_TRUE(anObject->GetPointTextAttach().IsEqual(aText, 1.0e-12));
    TDF_LabelSequence aLinkedFirst, aLinkedSecond;
    ASSERT_TRUE(XCAFDoc_DimTolTool::GetRefShapeLabel(aLabel, aLinkedFirst, aLinkedSecond));
    EXPECT_EQ(aLinkedFirst.Length() + aLinkedSecond.Length(), aCase.NbLinked);
    for (const TDF_Label& aLinked : aLinkedFirst)
      EXPECT_TRUE(XCAFDoc_ShapeTool::IsFree(aLinked)) << "added as a free shape";
    // keyed as imported dimensions are: by the entry of the new label
    EXPECT_EQ(Pmi()->myDimensions.Extent(), 1);
    EXPECT_TRUE(Pmi()->myDimensions.Contains(TDF_Tool::Entry(aLabel)));
    // the name as the tool gave it; the presentation shown with the stored value
    quorvane::handle<TDataStd_Name> aName;
    ASSERT_TRUE(aLabel.FindAttribute(TDataStd_Name::GetID(), aName));
    EXPECT_EQ(TCollection_AsciiString(aName->Get()), TCollection_AsciiString(aCase.Label));
    const quorvane::handle<Tavrix_Dimension> aPrs = Pmi()->myDimensions.FindFromIndex(1);
    EXPECT_TRUE(Context()->IsDisplayed(aPrs));
    EXPECT_EQ(aPrs->Name(), TDF_Tool::Entry(aLabel)) << "named by its entry";
    const quorvane::handle<Tavrix_DimensionLabel> aText = quorvane::handle<Tavrix_DimensionLabel>::DownCast(aPrs->Label());
    ASSERT_FALSE(aText.IsNull());
    EXPECT_DOUBLE_EQ(aText->myValue, aCase.Shown);
  }
}

// A missing shape fails before the document is touched.
TEST_F(CmdPmiStandInsTest, DimensionsOfNullShapesFailAndChangeNothing)
{
  const TopoDS_Shape aVertex = BRepBuilderAPI_MakeVertex(gp_Pnt(1.0, 0.0, 0.0)).Shape();
  const gp_Pnt anOrigin(0.0, 0.0, 0.0);
  const struct
  {
    const char* Name;
    std::function<int()> Run;
  } aCases[] = {
    {"distance without its first shape",
     [&] {
       return RunOnce<CmdDefineDistance>(TCollection_ExtendedString("Distance 1"), 1.0, THE_PLANE, TDF_Label(),
                                         TopoDS_Shape(), anOrigin, TDF_Label(), aVertex, gp_Pnt(1.0, 0.0, 0.0),
                                         anOrigin);
     }},
    {"angle without its second shape",
     [&] {
       return RunOnce<CmdDefineAngle>(TCollection_ExtendedString("Angle 90"), 90.0, THE_PLANE, aVertex, TopoDS_Shape(),
                                      anOrigin, gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(0.0, 1.0, 0.0), anOrigin);
     }},
    {"radius without its edge",
     [&] {
       return RunOnce<CmdDefineRadius>(TCollection_ExtendedString("Radius 1"), TopoDS_Shape(), anOrigin,
                                       gp_Circ(THE_PLANE, 1.0), THE_PLANE, 1.0, false, anOrigin);
     }},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Document()->NewDocument();
    Pmi()->myDimensions.Clear();
    IETest::MessageRecorder aRecorder;
    EXPECT_EQ(aCase.Run(), 1);
    TDF_LabelSequence aDims, aShapes;
    DimTol()->GetDimensionLabels(aDims);
    XCAFDoc_DocumentTool::ShapeTool(Main())->GetFreeShapes(aShapes);
    EXPECT_TRUE(aDims.IsEmpty());
    EXPECT_TRUE(aShapes.IsEmpty());
    EXPECT_TRUE(Pmi()->myDimensions.IsEmpty());
    EXPECT_TRUE(aRecorder.Texts().empty()) << "the commands send no message of their own";
  }
}

// ---- enabled by the PMI presentation issue of notes and tags

TEST_F(CmdPmiStandInsTest, NotesAndTagsFollowTheDocument)
{
  const QString aPath = CmdApp::Sample("gltf/2CylinderEngine.glb");
  ASSERT_TRUE(Import(aPath));
  const std::vector<quorvane::handle<CafShapeOwner>> anOwners = Owners();
  ASSERT_GE(anOwners.size(), 2u);
  const quorvane::handle<XCAFDoc_NotesTool> aNotes = XCAFDoc_DocumentTool::NotesTool(Main());
  // notes on the products the parts show: every instance of a product shows its tags
  const TDF_Label aTagged = anOwners[0]->Label()->RefLabel;
  quorvane::handle<CafShapeOwner> anOther;
  for (const quorvane::handle<CafShapeOwner>& anOwner : anOwners)
  {
    if (anOther.IsNull() && anOwner->Label()->RefLabel != aTagged)
      anOther = anOwner;
  }
  ASSERT_FALSE(anOther.IsNull()) << "a part of another product";
  const TDF_Label aCommented = anOther->Label()->RefLabel;
  aNotes->AddNote(aNotes->CreateComment("", "", "a comment")->Label(), aTagged);
  aNotes->AddNote(aNotes->CreateBalloon("", "", "7")->Label(), aTagged);
  aNotes->AddNote(aNotes->CreateComment("", "", "only a comment")->Label(), aCommented);

  const struct
  {
    const char* Name;
    quorvane::handle<CafShapeOwner> Owner;
    bool HasTag;
  } aCases[] = {
    {"balloons make a tag, comments do not", anOwners[0], true},
    {"a part without balloons gets no tag", anOther, false},
  };
  EXPECT_EQ(RunOnce<CmdRestoreTags>(), 0);
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<TagPrs> aTag = PmiTagBoxes::FindTag(*Pmi(), PmiTagBoxes::TagEntry(aCase.Owner));
    EXPECT_EQ(!aTag.IsNull(), aCase.HasTag);
    if (!aTag.IsNull())
      EXPECT_STREQ(aTag->JoinedText().ToCString(), "7");
  }

  // saving an empty comment without a current note does nothing and succeeds
  const int aNbNotes = aNotes->NbNotes();
  Zel().setNoteComment(QString());
  EXPECT_TRUE(Run(Zelvora::CmdId_CmdSaveNote));
  EXPECT_EQ(aNotes->NbNotes(), aNbNotes);

  // with the note tool off every frame closes the dialog; signals only on change
  Zel().setNoteState(true);
  Zel().setNoteComment("left over");
  QSignalSpy aStateSpy(&Zel(), &Zelvora::noteStateChanged);
  QSignalSpy aCommentSpy(&Zel(), &Zelvora::noteCommentChanged);
  for (int aFrame = 0; aFrame < 3; ++aFrame)
    EXPECT_EQ(RunOnce<CmdUpdateNote>(), 0);
  EXPECT_FALSE(Zel().noteState());
  EXPECT_TRUE(Zel().noteComment().isEmpty());
  EXPECT_EQ(aStateSpy.count(), 1);
  EXPECT_EQ(aCommentSpy.count(), 1);
}

// ---- the PMI of one dimension

TEST_F(CmdPmiStandInsTest, PmiShapeClearsAssociatedObjectsWithoutADimension)
{
  ASSERT_TRUE(ImportSample("gltf/2CylinderEngine.glb"));
  const std::vector<quorvane::handle<CafShapeOwner>> anOwners = Owners();
  ASSERT_FALSE(anOwners.empty());
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape();
  const quorvane::handle<AIS_Shape> anAssociated = new AIS_Shape(aBox);
  Pmi()->myAssociatedShapes.Bind(aBox, anAssociated);
  const struct
  {
    const char* Name;
    TCollection_AsciiString Entry;
  } aCases[] = {
    {"empty entry", ""},
    {"entry naming no label", "0:1:4:999"},
    {"label that is no dimension", TDF_Tool::Entry(anOwners[0]->Label()->RefLabel)},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    Context()->Display(anAssociated, 1, 0, false);
    Context()->AddOrRemoveSelected(anAssociated, false);
    ASSERT_TRUE(Context()->IsSelected(anAssociated));
    IETest::MessageRecorder aRecorder;
    EXPECT_EQ(RunOnce<CmdShowHidePmiShape>(aCase.Entry), 0);
    EXPECT_TRUE(aRecorder.Texts().empty()) << "nothing is reported";
    EXPECT_FALSE(Context()->IsSelected(anAssociated));
    EXPECT_FALSE(Context()->IsDisplayed(anAssociated));
  }
  Pmi()->myAssociatedShapes.Clear();
}

TEST_F(CmdPmiStandInsTest, PmiShapeShowsOnlyTheObjectsOfTheDimensionsShapes)
{
  Document()->NewDocument();
  const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(Main());
  const TopoDS_Shape aReferenced = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape();
  const TopoDS_Shape anOther = BRepPrimAPI_MakeBox(gp_Pnt(5.0, 0.0, 0.0), 1.0, 1.0, 1.0).Shape();
  // referenced too, but its object is keyed by the shape turned the other way
  const TopoDS_Shape aTurned = BRepPrimAPI_MakeBox(gp_Pnt(10.0, 0.0, 0.0), 1.0, 1.0, 1.0).Shape();
  const TDF_Label aShapeLabel = aShapes->AddShape(aReferenced, false);
  aShapes->AddShape(anOther, false);
  const TDF_Label aDimension = DimTol()->AddDimension();
  TDF_LabelSequence aFirst, aSecond;
  aFirst.Append(aShapeLabel);
  aFirst.Append(aShapes->AddShape(aTurned, false));
  DimTol()->SetDimension(aFirst, aSecond, aDimension);
  const TCollection_AsciiString anEntry = TDF_Tool::Entry(aDimension);

  const quorvane::handle<AIS_Shape> aShown = new AIS_Shape(aReferenced);
  const quorvane::handle<AIS_Shape> aHidden = new AIS_Shape(anOther);
  const quorvane::handle<AIS_Shape> aReversed = new AIS_Shape(aTurned.Reversed());
  const quorvane::handle<AIS_Shape> aHighlight = new AIS_Shape(aReferenced);
  Pmi()->myAssociatedShapes.Bind(aReferenced, aShown);
  Pmi()->myAssociatedShapes.Bind(anOther, aHidden);
  Pmi()->myAssociatedShapes.Bind(aTurned.Reversed(), aReversed);
  Pmi()->myGraphicShapes.Bind(anEntry, aHighlight);
  for (const quorvane::handle<AIS_Shape>& anObject : {aHidden, aReversed, aHighlight})
    Context()->Display(anObject, 1, 0, false);
  Context()->HilightWithColor(aHidden, Context()->HighlightStyle(), false);

  IETest::MessageRecorder aRecorder;
  EXPECT_EQ(RunOnce<CmdShowHidePmiShape>(anEntry), 0);
  EXPECT_TRUE(aRecorder.Texts().empty());
  const struct
  {
    const char* Name;
    quorvane::handle<AIS_Shape> Object;
    bool IsShown;
  } aCases[] = {
    {"the referenced shape's object", aShown, true},
    {"another shape's object", aHidden, false},
    // the same shape turned the other way is not the one referenced
    {"the reversed shape's object", aReversed, false},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(aCase.IsShown, Context()->IsDisplayed(aCase.Object));
    EXPECT_EQ(aCase.IsShown, Context()->IsHilighted(aCase.Object));
  }
  quorvane::handle<AIS_GlobalStatus> aStatus;
  ASSERT_TRUE(Context()->Status(aShown, aStatus));
  EXPECT_EQ(1, aStatus->DisplayMode()) << "shaded";
  EXPECT_TRUE(Context()->IsSelected(aHighlight)) << "the dimension's own shape is selected";

  // Another run leaves the shown object as it is; a clearing run erases it.
  EXPECT_EQ(RunOnce<CmdShowHidePmiShape>(anEntry), 0);
  EXPECT_TRUE(Context()->IsDisplayed(aShown));
  EXPECT_EQ(RunOnce<CmdShowHidePmiShape>(TCollection_AsciiString()), 0);
  EXPECT_FALSE(Context()->IsDisplayed(aShown));
  Pmi()->myAssociatedShapes.Clear();
  Pmi()->myGraphicShapes.Clear();
}
