#include "CmdAppFixture.h"

#include "../document/ZelDocTestTools.h"

#include <CmdSetObjectColor.h>
#include <ExportTool.h>

#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <map>

namespace
{
  const Quantity_ColorRGBA THE_GREEN(Quantity_Color(0.1, 0.7, 0.3, Quantity_TOC_RGB), 1.0f);
  const Quantity_ColorRGBA THE_RED(Quantity_Color(Quantity_NOC_RED), 1.0f);
  const Quantity_ColorRGBA THE_BLUE(Quantity_Color(Quantity_NOC_BLUE1), 1.0f);
  const Quantity_ColorRGBA THE_ORANGE(Quantity_Color(Quantity_NOC_ORANGE), 1.0f);
  const Quantity_ColorRGBA THE_CYAN(Quantity_Color(Quantity_NOC_CYAN1), 1.0f);

  //! A product name of more than 100 characters: listing it passes the limit of the names.
  const TCollection_AsciiString THE_LONG_NAME(
    "A product whose name runs on and on, as names written by generators of part catalogues sometimes do, pad");


  //! The document the table rows run on, written as XBF and read by the import road:
  //!   Asm (free assembly): A1, A2 -> A; B1, B2 -> B; N1 -> (unnamed); L1 -> L (long name)
  //!   A: two mesh faces, the first a sub-shape coloured red (surface)
  //!   B: generic blue
  //!   free parts for the replacements: GenC (generic orange), SurfC (surface orange),
  //!   CurvC (curve orange), MatM (material "Steel"), Both (material "Steel", curve orange)
  //!   materials "Steel", "Brass" and one without a name; colour cyan in the table
  struct SmallDocument
  {
    static bool Write(const QString& thePath)
    {
      quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
      const TDF_Label aMain = aDoc->Document()->Main();
      const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aMain);
      const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aMain);
      const quorvane::handle<XCAFDoc_VisMaterialTool> aMats = XCAFDoc_DocumentTool::VisMaterialTool(aMain);
      const auto aPart = [&](const char* theName, const TopoDS_Shape& theShape) {
        const TDF_Label aLabel = aShapes->AddShape(theShape, false);
        if (theName != nullptr)
          TDataStd_Name::Set(aLabel, theName);
        else
          aLabel.ForgetAttribute(TDataStd_Name::GetID()); // the shape tool names new shapes after their type
        return aLabel;
      };
      float anOffset = 0.0f;
      const auto aFace = [&]() { return ZelDocTest::MeshFace(anOffset += 2.0f); };

      const TopoDS_Shape aFirst = aFace();
      const TDF_Label aA = aPart("A", ZelDocTest::Compound({aFirst, aFace()}));
      aColors->SetColor(aShapes->AddSubShape(aA, aFirst), THE_RED, XCAFDoc_ColorSurf);
      const TDF_Label aB = aPart("B", aFace());
      aColors->SetColor(aB, THE_BLUE, XCAFDoc_ColorGen);
      const TDF_Label aN = aPart(nullptr, aFace());
      const TDF_Label aL = aPart(THE_LONG_NAME.ToCString(), aFace());
      const TDF_Label anAsm = aShapes->NewShape();
      TDataStd_Name::Set(anAsm, "Asm");
      int aNb = 0;
      for (const TDF_Label& aProduct : {aA, aA, aB, aB, aN, aL})
        aShapes->AddComponent(anAsm, aProduct, ZelDocTest::Translation(0.0, 3.0 * ++aNb, 0.0));

      const TDF_Label aSteel = aMats->AddMaterial("Steel");
      aMats->AddMaterial("Brass");
      aMats->AddMaterial(new XCAFDoc_VisMaterial(), TCollection_AsciiString());
      aColors->AddColor(THE_CYAN);
      aColors->SetColor(aPart("GenC", aFace()), THE_ORANGE, XCAFDoc_ColorGen);
      aColors->SetColor(aPart("SurfC", aFace()), THE_ORANGE, XCAFDoc_ColorSurf);
      aColors->SetColor(aPart("CurvC", aFace()), THE_ORANGE, XCAFDoc_ColorCurv);
      aMats->SetShapeMaterial(aPart("MatM", aFace()), aSteel);
      const TDF_Label aBoth = aPart("Both", aFace());
      aMats->SetShapeMaterial(aBoth, aSteel);
      aColors->SetColor(aBoth, THE_ORANGE, XCAFDoc_ColorCurv);
      aShapes->UpdateAssemblies();

      ExportTool aTask(aDoc, quorvane::handle<VelkContext>(), thePath, FileFormat_UNKNOWN, ZelExport::PartsFilter_All,
                       new ProgressIndicator(-1));
      return aTask.Perform() == TaskStatus_Completed;
    }
  };

  class CmdSetObjectColorTest : public CmdAppFixture
  {
  public:
    //! Reads the small document through the import road.
    bool ImportSmall()
    {
      if (!myDir.isValid())
        return false;
      const QString aPath = myDir.filePath("small.xbf");
      return SmallDocument::Write(aPath) && Import(aPath);
    }

    //! Label owners of the product of that name ("" for the unnamed one).
    std::vector<quorvane::handle<CafShapeOwner>> OwnersOf(const char* theName) const
    {
      std::vector<quorvane::handle<CafShapeOwner>> aFound;
      for (const quorvane::handle<CafShapeOwner>& anOwner : Owners())
      {
        if (ZelDocument::ReadNameAttribute(anOwner->Label()->RefLabel).IsEqual(theName))
          aFound.push_back(anOwner);
      }
      return aFound;
    }

    //! The first owner of each named product, selected in this order.
    void Select(const std::vector<const char*>& theNames)
    {
      Context()->ClearSelected(false);
      for (const char* aName : theNames)
      {
        const std::vector<quorvane::handle<CafShapeOwner>> anOwners = OwnersOf(aName);
        ASSERT_FALSE(anOwners.empty()) << aName;
        Context()->SetSelectedState(anOwners.front(), true);
      }
      // the highlight drawn now, so that what remains queued is the command's
      Context()->PendingUpdatePerform();
    }

    //! The material label of that name ("" for the unnamed one).
    TDF_Label MaterialLabel(const char* theName)
    {
      TDF_LabelSequence aLabels;
      XCAFDoc_DocumentTool::VisMaterialTool(Document()->Document()->Main())->GetMaterials(aLabels);
      for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next())
      {
        if (ZelDocument::ReadNameAttribute(anIter.Value()).IsEqual(theName))
          return anIter.Value();
      }
      return TDF_Label();
    }

    TDF_Label ColorLabel(const Quantity_ColorRGBA& theColor)
    {
      return XCAFDoc_DocumentTool::ColorTool(Document()->Document()->Main())->FindColor(theColor);
    }

    quorvane::handle<XCAFDoc_VisMaterial> Material(const char* theName)
    {
      return XCAFDoc_VisMaterialTool::GetMaterial(MaterialLabel(theName));
    }

    //! Every owner of the product shows theColor alone, in its style and in
    //! the presentation drawing it.
    ::testing::AssertionResult ShowsColor(const char* theName, const Quantity_ColorRGBA& theColor) const
    {
      const std::vector<quorvane::handle<CafShapeOwner>> anOwners = OwnersOf(theName);
      if (anOwners.empty())
        return ::testing::AssertionFailure() << "no owner of " << theName;
      for (const quorvane::handle<CafShapeOwner>& anOwner : anOwners)
      {
        const CafShapeStyle& aStyle = anOwner->Label()->Style;
        const quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(anOwner->Selectable());
        if (!aStyle.IsSetColorSurf() || aStyle.GetColorSurfRGBA().IsDifferent(theColor) || !aStyle.Material().IsNull()
            || aPrs.IsNull() || !aPrs->Style().IsSetColorSurf() || aPrs->Style().GetColorSurfRGBA().IsDifferent(theColor))
          return ::testing::AssertionFailure() << "an owner of " << theName << " does not show the colour";
      }
      return ::testing::AssertionSuccess();
    }

    //! The product's references in the document: generic colour, surface
    //! colour, curve colour, material; and whether any sub-shape has one.
    std::string DocRefs(const char* theName)
    {
      const std::vector<quorvane::handle<CafShapeOwner>> anOwners = OwnersOf(theName);
      if (anOwners.empty())
        return "no owner";
      const TDF_Label aLabel = anOwners.front()->Label()->RefLabel;
      std::string aRefs;
      for (const XCAFDoc_ColorType aType : {XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv})
      {
        TDF_Label aColor;
        aRefs += XCAFDoc_ColorTool::GetColor(aLabel, aType, aColor) ? "c" : "-";
      }
      aRefs += XCAFDoc_VisMaterialTool::GetShapeMaterial(aLabel).IsNull() ? "-" : "m";
      TDF_LabelSequence aSubs;
      XCAFDoc_ShapeTool::GetSubShapes(aLabel, aSubs);
      for (TDF_LabelSequence::Iterator anIter(aSubs); anIter.More(); anIter.Next())
      {
        TDF_Label aColor;
        if (XCAFDoc_ColorTool::GetColor(anIter.Value(), XCAFDoc_ColorSurf, aColor))
          aRefs += " sub";
      }
      return aRefs;
    }

    int Colour(const Quantity_ColorRGBA& theColor, bool theToSet = true)
    {
      return RunOnce<CmdSetObjectColor>(theColor, theToSet);
    }

    int Paint(const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial, bool theToSet = true)
    {
      return RunOnce<CmdSetObjectColor>(theMaterial, theToSet);
    }

  private:
    QTemporaryDir myDir;
  };

  //! Triangles of the written glTF drawn in theColor, as an independent JSON reader counts them.
  bool countColouredTriangles(const QString& theGltf, const Quantity_ColorRGBA& theColor, QJsonObject& theReport,
                              QString& theOutput)
  {
    const QString aPython = QStandardPaths::findExecutable("python3");
    if (aPython.isEmpty())
    {
      theOutput = "python3 not found";
      return false;
    }
    const NCollection_Vec3<float>& aRgb = theColor.GetRGB().Rgb();
    QProcess aProcess;
    aProcess.setProcessChannelMode(QProcess::MergedChannels);
    aProcess.start(aPython, QStringList{QString(ZELVORA_TEST_DATA) + "/../tools/gltf_colour_triangles.py", theGltf,
                                        QString::number(aRgb.r()), QString::number(aRgb.g()),
                                        QString::number(aRgb.b())});
    const bool isDone = aProcess.waitForFinished(120000);
    const QByteArray aBytes = aProcess.readAll();
    theOutput = QString::fromUtf8(aBytes);
    theReport = QJsonDocument::fromJson(aBytes).object();
    return isDone && aProcess.exitStatus() == QProcess::NormalExit && aProcess.exitCode() == 0;
  }
}

// The command on label owners selected in the view: what each selection
// gives in the document, on every owner of the changed products, in the
// result and in the one toast.
TEST_F(CmdSetObjectColorTest, SelectionsAndForms)
{
  struct Case
  {
    const char* Name;
    std::function<void(CmdSetObjectColorTest&)> Prepare; //!< before the selection
    std::vector<const char*> Selected;
    std::function<int(CmdSetObjectColorTest&)> Run;
    int Result;
    std::function<QString(CmdSetObjectColorTest&)> Toast;
    std::function<void(CmdSetObjectColorTest&)> Check;
  };
  const auto aNoPrepare = [](CmdSetObjectColorTest&) {};
  const auto aGreen = [](CmdSetObjectColorTest& theTest) { return theTest.Colour(THE_GREEN); };
  const auto aGreenText = [](CmdSetObjectColorTest& theTest) { return theTest.Zel().FormatRGBA(THE_GREEN); };
  const Case THE_CASES[] = {
    {"one instance colours the product, every instance and drops sub-shape colours", aNoPrepare, {"A"}, aGreen, 0,
     [&](CmdSetObjectColorTest& theTest) { return aGreenText(theTest) + " color has been set to A"; },
     [](CmdSetObjectColorTest& theTest) {
       EXPECT_EQ(theTest.OwnersOf("A").size(), 2u);
       EXPECT_TRUE(theTest.ShowsColor("A", THE_GREEN));
       EXPECT_EQ(theTest.DocRefs("A"), "c---");
       // other products keep their looks
       EXPECT_TRUE(theTest.ShowsColor("B", THE_BLUE));
       EXPECT_EQ(theTest.DocRefs("B"), "c---");
     }},
    {"two parts are listed", aNoPrepare, {"A", "B"}, aGreen, 0,
     [&](CmdSetObjectColorTest& theTest) { return aGreenText(theTest) + " color has been set to A, B"; },
     [](CmdSetObjectColorTest& theTest) {
       EXPECT_TRUE(theTest.ShowsColor("A", THE_GREEN));
       EXPECT_TRUE(theTest.ShowsColor("B", THE_GREEN));
     }},
    {"a part without a name gives the count", aNoPrepare, {"A", ""}, aGreen, 0,
     [&](CmdSetObjectColorTest& theTest) { return aGreenText(theTest) + " color has been set to 2 part(s)"; },
     [](CmdSetObjectColorTest& theTest) { EXPECT_TRUE(theTest.ShowsColor("", THE_GREEN)); }},
    {"names past 100 characters give the count", aNoPrepare, {THE_LONG_NAME.ToCString(), "A"}, aGreen, 0,
     [&](CmdSetObjectColorTest& theTest) { return aGreenText(theTest) + " color has been set to 2 part(s)"; },
     [](CmdSetObjectColorTest& theTest) { EXPECT_TRUE(theTest.ShowsColor(THE_LONG_NAME.ToCString(), THE_GREEN)); }},
    {"the reset form keeps visibility and highlight",
     [](CmdSetObjectColorTest& theTest) {
       // the instance that is not selected is hidden and drawn highlighted
       const quorvane::handle<CafShapeOwner> anOther = theTest.OwnersOf("B").back();
       anOther->Label()->Style.IsSelected = true;
       theTest.Context()->SetEntityVisibility(anOther, false);
       theTest.Context()->PendingUpdatePerform();
     },
     {"B"}, [](CmdSetObjectColorTest& theTest) { return theTest.Colour(THE_GREEN, false); }, 0,
     [](CmdSetObjectColorTest&) { return QString("DEFAULT color has been set to B"); },
     [](CmdSetObjectColorTest& theTest) {
       ASSERT_EQ(theTest.OwnersOf("B").size(), 2u);
       for (const quorvane::handle<CafShapeOwner>& anOwner : theTest.OwnersOf("B"))
       {
         const CafShapeStyle& aStyle = anOwner->Label()->Style;
         EXPECT_FALSE(aStyle.IsSetColorSurf());
         EXPECT_FALSE(aStyle.IsSetColorCurv());
         EXPECT_TRUE(aStyle.Material().IsNull());
       }
       const CafShapeStyle& anOther = theTest.OwnersOf("B").back()->Label()->Style;
       EXPECT_FALSE(anOther.IsVisible());
       EXPECT_TRUE(anOther.IsSelected);
       EXPECT_TRUE(theTest.OwnersOf("B").front()->Label()->Style.IsVisible());
       EXPECT_EQ(theTest.DocRefs("B"), "----");
     }},
    {"resetting a part without colour changes nothing", aNoPrepare, {""},
     [](CmdSetObjectColorTest& theTest) { return theTest.Colour(THE_GREEN, false); }, 1,
     [](CmdSetObjectColorTest&) { return QString("Color: nothing has changed"); },
     [](CmdSetObjectColorTest& theTest) { EXPECT_EQ(theTest.DocRefs(""), "----"); }},
    {"the same colour again changes nothing",
     [](CmdSetObjectColorTest& theTest) {
       theTest.Select({"B"});
       theTest.Colour(THE_GREEN);
       theTest.Toasts.clear();
     },
     {"B"}, aGreen, 1, [](CmdSetObjectColorTest&) { return QString("Color: nothing has changed"); },
     [](CmdSetObjectColorTest& theTest) { EXPECT_TRUE(theTest.ShowsColor("B", THE_GREEN)); }},
    {"nothing selected", aNoPrepare, {}, aGreen, 1,
     [](CmdSetObjectColorTest&) { return QString("Color: nothing is selected"); },
     [](CmdSetObjectColorTest& theTest) { EXPECT_TRUE(theTest.ShowsColor("B", THE_BLUE)); }},
    {"a named material", aNoPrepare, {"B"},
     [](CmdSetObjectColorTest& theTest) { return theTest.Paint(theTest.Material("Steel")); }, 0,
     [](CmdSetObjectColorTest&) { return QString("Steel material has been set to B"); },
     [](CmdSetObjectColorTest& theTest) {
       EXPECT_EQ(theTest.DocRefs("B"), "---m");
       for (const quorvane::handle<CafShapeOwner>& anOwner : theTest.OwnersOf("B"))
       {
         EXPECT_EQ(anOwner->Label()->Style.Material(), theTest.Material("Steel"));
         EXPECT_FALSE(anOwner->Label()->Style.IsSetColorSurf());
       }
     }},
    {"a material without a name", aNoPrepare, {"A"},
     [](CmdSetObjectColorTest& theTest) { return theTest.Paint(theTest.Material("")); }, 0,
     [](CmdSetObjectColorTest&) { return QString("<unnamed> material has been set to A"); },
     [](CmdSetObjectColorTest& theTest) {
       EXPECT_EQ(theTest.DocRefs("A"), "---m");
       EXPECT_EQ(theTest.OwnersOf("A").back()->Label()->Style.Material(), theTest.Material(""));
     }},
    {"the reset in the material form says what it did", aNoPrepare, {"B"},
     [](CmdSetObjectColorTest& theTest) { return theTest.Paint(theTest.Material("Steel"), false); }, 0,
     [](CmdSetObjectColorTest&) { return QString("DEFAULT color has been set to B"); },
     [](CmdSetObjectColorTest& theTest) {
       EXPECT_EQ(theTest.DocRefs("B"), "----");
       EXPECT_TRUE(theTest.OwnersOf("B").front()->Label()->Style.Material().IsNull());
     }},
    {"a material of no document is refused", aNoPrepare, {"A"},
     [](CmdSetObjectColorTest& theTest) { return theTest.Paint(new XCAFDoc_VisMaterial()); }, 1, nullptr,
     [](CmdSetObjectColorTest& theTest) { EXPECT_EQ(theTest.DocRefs("A"), "---- sub"); }},
  };

  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ASSERT_TRUE(ImportSmall());
    aCase.Prepare(*this);
    Select(aCase.Selected);
    Toasts.clear();
    EXPECT_EQ(aCase.Run(*this), aCase.Result);
    if (aCase.Toast)
    {
      ASSERT_EQ(Toasts.size(), 1u);
      EXPECT_EQ(Toasts[0], aCase.Toast(*this));
    }
    else
    {
      EXPECT_TRUE(Toasts.empty());
    }
    EXPECT_EQ(Context()->NbPendingUpdates(), 0);
    aCase.Check(*this);
  }
}

// What was selected in a document that has since been replaced is no selection.
TEST_F(CmdSetObjectColorTest, SelectionOfAnEarlierDocument)
{
  ASSERT_TRUE(ImportSmall());
  Select({"A"});
  ASSERT_TRUE(ImportSample("gltf/Duck.glb"));
  Toasts.clear();
  EXPECT_EQ(Colour(THE_GREEN), 1);
  ASSERT_EQ(Toasts.size(), 1u);
  EXPECT_EQ(Toasts[0], "Color: nothing is selected");
  for (const quorvane::handle<CafShapeOwner>& anOwner : Owners())
    EXPECT_FALSE(anOwner->Label()->Style.IsSetColorSurf() && !anOwner->Label()->Style.GetColorSurfRGBA().IsDifferent(THE_GREEN));
}

// Replacing colours and materials throughout the document: the labels that
// referred to a key, and the styles of their owners, selection kept.
TEST_F(CmdSetObjectColorTest, ReplaceMaterials)
{
  struct Case
  {
    const char* Name;
    std::vector<std::pair<std::function<TDF_Label(CmdSetObjectColorTest&)>,
                          std::function<TDF_Label(CmdSetObjectColorTest&)>>> Map;
    std::map<std::string, std::string> Refs; //!< product -> DocRefs afterwards
    std::function<void(CmdSetObjectColorTest&)> Check;
  };
  const auto aColor = [](const Quantity_ColorRGBA& theColor) {
    return [theColor](CmdSetObjectColorTest& theTest) { return theTest.ColorLabel(theColor); };
  };
  const auto aMaterial = [](const char* theName) {
    return [theName](CmdSetObjectColorTest& theTest) { return theTest.MaterialLabel(theName); };
  };
  const auto aNull = [](CmdSetObjectColorTest&) { return TDF_Label(); };
  const std::map<std::string, std::string> anUnchanged = {
    {"GenC", "c---"}, {"SurfC", "-c--"}, {"CurvC", "--c-"}, {"MatM", "---m"}, {"Both", "--cm"}, {"B", "c---"}};

  const Case THE_CASES[] = {
    {"a colour by a material: generic and surface become the material, curve goes",
     {{aColor(THE_ORANGE), aMaterial("Brass")}},
     {{"GenC", "---m"}, {"SurfC", "---m"}, {"CurvC", "----"}, {"MatM", "---m"}, {"Both", "---m"}, {"B", "c---"}},
     [](CmdSetObjectColorTest& theTest) {
       for (const char* aName : {"GenC", "SurfC"})
       {
         const CafShapeStyle& aStyle = theTest.OwnersOf(aName).front()->Label()->Style;
         EXPECT_EQ(aStyle.Material(), theTest.Material("Brass")) << aName;
         EXPECT_FALSE(aStyle.IsSetColorSurf()) << aName;
       }
       EXPECT_FALSE(theTest.OwnersOf("CurvC").front()->Label()->Style.IsSetColorCurv());
       EXPECT_TRUE(theTest.OwnersOf("CurvC").front()->Label()->Style.Material().IsNull());
       EXPECT_EQ(theTest.OwnersOf("Both").front()->Label()->Style.Material(), theTest.Material("Steel"));
     }},
    {"a colour by a colour keeps the kind of each reference",
     {{aColor(THE_ORANGE), aColor(THE_CYAN)}},
     anUnchanged,
     [](CmdSetObjectColorTest& theTest) {
       EXPECT_TRUE(theTest.ShowsColor("GenC", THE_CYAN));
       EXPECT_TRUE(theTest.ShowsColor("SurfC", THE_CYAN));
       const CafShapeStyle& aCurve = theTest.OwnersOf("CurvC").front()->Label()->Style;
       ASSERT_TRUE(aCurve.IsSetColorCurv());
       EXPECT_FALSE(aCurve.GetColorCurv().IsDifferent(THE_CYAN.GetRGB()));
       Quantity_ColorRGBA aStored;
       XCAFDoc_DocumentTool::ColorTool(theTest.Document()->Document()->Main())
         ->GetColor(theTest.OwnersOf("SurfC").front()->Label()->RefLabel, XCAFDoc_ColorSurf, aStored);
       EXPECT_FALSE(aStored.IsDifferent(THE_CYAN));
     }},
    {"a material by nothing removes it and adds no colour",
     {{aMaterial("Steel"), aNull}},
     {{"GenC", "c---"}, {"SurfC", "-c--"}, {"CurvC", "--c-"}, {"MatM", "----"}, {"Both", "--c-"}, {"B", "c---"}},
     [](CmdSetObjectColorTest& theTest) {
       const CafShapeStyle& aStyle = theTest.OwnersOf("MatM").front()->Label()->Style;
       EXPECT_TRUE(aStyle.Material().IsNull());
       EXPECT_FALSE(aStyle.IsSetColorSurf());
       EXPECT_TRUE(theTest.OwnersOf("Both").front()->Label()->Style.Material().IsNull());
       EXPECT_TRUE(theTest.OwnersOf("Both").front()->Label()->Style.IsSetColorCurv());
     }},
    {"a material by a colour becomes the generic colour",
     {{aMaterial("Steel"), aColor(THE_CYAN)}},
     {{"GenC", "c---"}, {"SurfC", "-c--"}, {"CurvC", "--c-"}, {"MatM", "c---"}, {"Both", "c-c-"}, {"B", "c---"}},
     [](CmdSetObjectColorTest& theTest) { EXPECT_TRUE(theTest.ShowsColor("MatM", THE_CYAN)); }},
    {"only material keys leave every colour reference",
     {{aMaterial("Steel"), aMaterial("Brass")}},
     anUnchanged,
     [](CmdSetObjectColorTest& theTest) {
       EXPECT_EQ(theTest.OwnersOf("MatM").front()->Label()->Style.Material(), theTest.Material("Brass"));
       EXPECT_TRUE(theTest.ShowsColor("GenC", THE_ORANGE));
       EXPECT_TRUE(theTest.OwnersOf("Both").front()->Label()->Style.IsSetColorCurv());
     }},
    {"only colour keys leave every material reference",
     {{aColor(THE_ORANGE), aNull}},
     {{"GenC", "----"}, {"SurfC", "----"}, {"CurvC", "----"}, {"MatM", "---m"}, {"Both", "---m"}, {"B", "c---"}},
     [](CmdSetObjectColorTest& theTest) {
       EXPECT_EQ(theTest.OwnersOf("MatM").front()->Label()->Style.Material(), theTest.Material("Steel"));
       EXPECT_FALSE(theTest.OwnersOf("GenC").front()->Label()->Style.IsSetColorSurf());
       EXPECT_FALSE(theTest.OwnersOf("CurvC").front()->Label()->Style.IsSetColorCurv());
     }},
    {"an empty map", {}, anUnchanged, nullptr},
    {"a key nothing refers to", {{aMaterial("Brass"), aMaterial("Steel")}}, anUnchanged, nullptr},
  };

  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ASSERT_TRUE(ImportSmall());
    Select({"GenC", "MatM"});
    CmdSetObjectColor::LabelReplacements aMap;
    for (const auto& aPair : aCase.Map)
    {
      const TDF_Label aKey = aPair.first(*this);
      ASSERT_FALSE(aKey.IsNull());
      aMap.Add(aKey, aPair.second(*this));
    }
    Toasts.clear();
    {
      QMutexLocker aLock(&Zel().ItemMutex());
      CmdSetObjectColor::ReplaceMaterials(Document(), Context(), aMap);
    }
    EXPECT_TRUE(Toasts.empty());
    EXPECT_EQ(Context()->NbPendingUpdates(), 0);
    for (const auto& aRefs : aCase.Refs)
      EXPECT_EQ(DocRefs(aRefs.first.c_str()), aRefs.second) << aRefs.first;
    EXPECT_TRUE(Context()->IsSelected(OwnersOf("GenC").front()));
    EXPECT_TRUE(Context()->IsSelected(OwnersOf("MatM").front()));
    EXPECT_EQ(Context()->NbSelected(), 2);
    // the keys stay in the document
    for (const auto& aPair : aCase.Map)
      EXPECT_FALSE(aPair.first(*this).IsNull());
    if (aCase.Check)
      aCase.Check(*this);
  }
}

// One instance of a product that the engine uses several times: every owner
// of the product shows the colour, and so do the written glTF (as a JSON
// reader of its own sees it) and the XBF read back.
TEST_F(CmdSetObjectColorTest, EngineProductUsedSeveralTimes)
{
  ASSERT_TRUE(ImportSample("gltf/2CylinderEngine.glb"));
  std::map<TDF_Label, std::vector<quorvane::handle<CafShapeOwner>>, bool (*)(const TDF_Label&, const TDF_Label&)>
    aByProduct([](const TDF_Label& theA, const TDF_Label& theB) {
      return TDF_Tool::Entry(theA).IsLess(TDF_Tool::Entry(theB));
    });
  for (const quorvane::handle<CafShapeOwner>& anOwner : Owners())
    aByProduct[anOwner->Label()->RefLabel].push_back(anOwner);
  const std::vector<quorvane::handle<CafShapeOwner>>* aShared = nullptr;
  for (const auto& aProduct : aByProduct)
  {
    if (aProduct.second.size() > 1 && (aShared == nullptr || aProduct.second.size() > aShared->size()))
      aShared = &aProduct.second;
  }
  ASSERT_NE(aShared, nullptr) << "no product used twice";
  const std::vector<quorvane::handle<CafShapeOwner>> anInstances = *aShared;
  const TDF_Label aProduct = anInstances.front()->Label()->RefLabel;

  Context()->SetSelectedState(anInstances.back(), true);
  Toasts.clear();
  EXPECT_EQ(Colour(THE_GREEN), 0);
  ASSERT_EQ(Toasts.size(), 1u);
  EXPECT_TRUE(Toasts[0].startsWith(Zel().FormatRGBA(THE_GREEN) + " color has been set to ")) << Toasts[0].toStdString();
  Quantity_ColorRGBA aStored;
  ASSERT_TRUE(XCAFDoc_DocumentTool::ColorTool(Document()->Document()->Main())
                ->GetColor(aProduct, XCAFDoc_ColorGen, aStored));
  EXPECT_FALSE(aStored.IsDifferent(THE_GREEN));
  int aNbGreen = 0;
  for (const quorvane::handle<CafShapeOwner>& anOwner : Owners())
  {
    const CafShapeStyle& aStyle = anOwner->Label()->Style;
    const bool isGreen = aStyle.IsSetColorSurf() && !aStyle.GetColorSurfRGBA().IsDifferent(THE_GREEN);
    EXPECT_EQ(isGreen, anOwner->Label()->RefLabel == aProduct);
    aNbGreen += isGreen ? 1 : 0;
  }
  EXPECT_EQ(aNbGreen, int(anInstances.size()));
  CafShapeStats aStats;
  anInstances.front()->Statistics(aStats);
  ASSERT_GT(aStats.NbTriangles, 0u);

  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString aGltf = aDir.filePath("engine.gltf");
  {
    ExportTool aTask(Document(), Context(), aGltf, FileFormat_UNKNOWN, ZelExport::PartsFilter_All,
                     new ProgressIndicator(-1));
    ASSERT_EQ(aTask.Perform(), TaskStatus_Completed);
  }
  QJsonObject aReport;
  QString anOutput;
  ASSERT_TRUE(countColouredTriangles(aGltf, THE_GREEN, aReport, anOutput)) << anOutput.toStdString();
  EXPECT_EQ(aReport.value("coloured").toInt(), int(aStats.NbTriangles * anInstances.size())) << anOutput.toStdString();
  EXPECT_EQ(aReport.value("materials").toArray().size(), 1) << anOutput.toStdString();

  const QString anXbf = aDir.filePath("engine.xbf");
  {
    ExportTool aTask(Document(), Context(), anXbf, FileFormat_UNKNOWN, ZelExport::PartsFilter_All,
                     new ProgressIndicator(-1));
    ASSERT_EQ(aTask.Perform(), TaskStatus_Completed);
  }
  ASSERT_TRUE(Import(anXbf));
  int aNbGreenRead = 0;
  for (const quorvane::handle<CafShapeOwner>& anOwner : Owners())
  {
    const CafShapeStyle& aStyle = anOwner->Label()->Style;
    aNbGreenRead += aStyle.IsSetColorSurf() && !aStyle.GetColorSurfRGBA().IsDifferent(THE_GREEN) ? 1 : 0;
  }
  EXPECT_EQ(aNbGreenRead, int(anInstances.size()));
}
