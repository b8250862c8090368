#ifndef STEPCAFControl_TestTools_HeaderFile
#define STEPCAFControl_TestTools_HeaderFile

#include "Exchange_TestTools.hxx"

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRep_Tool.hxx>
#include <Interface_Static.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Controller.hxx>
#include <TColStd_HSequenceOfExtendedString.hxx>
#include <TDF_Tool.hxx>
#include <TopAbs.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_TransferWriter.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

//! What the STEP writer's tests compare: a document summed up as text and
//! measures, the counts of a written file, scoped options.
namespace STEPCAFControl_TestTools
{
  namespace fs = std::filesystem;

  //! Sets parameters for the life of the object, restoring them after.
  class Options
  {
  public:
    Options(std::initializer_list<std::pair<std::string, std::string>> theValues)
    {
      STEPControl_Controller::Init();
      for (const auto& [aName, aValue] : theValues)
      {
        myOld.emplace_back(aName, Interface_Static::CVal(aName.c_str()));
        Interface_Static::SetCVal(aName.c_str(), aValue.c_str());
      }
    }
    ~Options()
    {
      for (const auto& [aName, aValue] : myOld)
        Interface_Static::SetCVal(aName.c_str(), aValue.c_str());
    }

  private:
    std::vector<std::pair<std::string, std::string>> myOld;
  };

  //! A folder of its own per test process, removed at the end.
  class TempFolder
  {
  public:
    explicit TempFolder(const std::string& theName)
    : myPath(fs::path(::testing::TempDir()) / (theName + "_" + std::to_string(::getpid())))
    {
      fs::remove_all(myPath);
      fs::create_directories(myPath);
    }
    ~TempFolder() { fs::remove_all(myPath); }
    const fs::path& Path() const { return myPath; }
    std::string File(const std::string& theName) const { return (myPath / theName).string(); }

  private:
    fs::path myPath;
  };

  inline std::string colourText(const Quantity_Color& theColour)
  {
    Standard_Real aRgb[3];
    theColour.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
    return std::to_string(std::lround(aRgb[0] * 255)) + "," + std::to_string(std::lround(aRgb[1] * 255)) + ","
         + std::to_string(std::lround(aRgb[2] * 255));
  }

  //! A document as what a round trip keeps: the tree with names and
  //! placements, colours, visibility and layers (when theWithStyles), and
  //! per distinct part its faces, area and volume.
  class Summary
  {
  public:
    Summary(const quorvane::handle<TDocStd_Document>& theDocument, const bool theWithStyles)
    : myColours(XCAFDoc_DocumentTool::ColorTool(theDocument->Main())),
      myLayers(XCAFDoc_DocumentTool::LayerTool(theDocument->Main())),
      myWithStyles(theWithStyles)
    {
      TDF_LabelSequence aRoots;
      XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aRoots);
      for (const TDF_Label& aRoot : aRoots)
        Text += node(aRoot, 0) + "\n";
    }

    std::string Text;
    //! Per part in tree order: its faces' areas and its volume.
    std::vector<double> Measures;
    //! Per measure: whether it means nothing, the face (or a face of the
    //! part) not being valid.
    std::vector<bool> IsVoid;
    int NbPartFaces = 0;          //!< faces with a surface over the distinct parts
    int NbProducts = 0;           //!< distinct parts and assemblies
    int NbComponents = 0;         //!< distinct components
    std::set<std::string> Colours; //!< distinct colours, exact

  private:
    std::string style(const TDF_Label& theLabel)
    {
      if (!myWithStyles)
        return std::string();
      std::string aText;
      for (const XCAFDoc_ColorType aType : { XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv })
      {
        Quantity_Color aColour;
        if (myColours->GetColor(theLabel, aType, aColour))
        {
          aText += std::string(aType == XCAFDoc_ColorCurv ? " curve " : " surface ") + colourText(aColour);
          Standard_Real aRgb[3];
          aColour.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
          std::ostringstream anExact;
          anExact.precision(17);
          anExact << aRgb[0] << " " << aRgb[1] << " " << aRgb[2];
          Colours.insert(anExact.str());
        }
      }
      if (!myColours->IsVisible(theLabel))
        aText += " hidden";
      quorvane::handle<TColStd_HSequenceOfExtendedString> aNames;
      if (myLayers->GetLayers(theLabel, aNames) && !aNames.IsNull())
      {
        std::set<std::string> aSorted;
        for (const TCollection_ExtendedString& aName : *aNames)
        {
          TDF_Label aLayer;
          const bool isHidden = myLayers->FindLayer(aName, aLayer) && !myLayers->IsVisible(aLayer);
          aSorted.insert(TCollection_AsciiString(aName).ToCString() + std::string(isHidden ? " (hidden)" : ""));
        }
        for (const std::string& aName : aSorted)
          aText += " layer " + aName;
      }
      return aText;
    }

    static std::string placement(const TopLoc_Location& theLocation)
    {
      const gp_Trsf aTrsf = theLocation.Transformation();
      std::ostringstream aText;
      aText << " at";
      for (int aRow = 1; aRow <= 3; ++aRow)
        for (int aCol = 1; aCol <= 4; ++aCol)
        {
          const double aValue = aTrsf.Value(aRow, aCol);
          const double aRounded = std::round(aValue * 1e4) / 1e4;
          aText << " " << (aRounded == 0.0 ? 0.0 : aRounded);
        }
      return aText.str();
    }

    std::string node(const TDF_Label& theLabel, const int theDepth)
    {
      const std::string anIndent(size_t(theDepth) * 2, ' ');
      std::string aText = anIndent + "'" + Exchange_TestTools::NameOf(theLabel) + "'" + style(theLabel);
      if (theDepth > 32)
        return aText + " (too deep)";
      const std::string anEntry = TDF_Tool::Entry(theLabel).ToCString();
      const bool isNew = mySeen.insert(anEntry).second;
      NbProducts += isNew ? 1 : 0;
      if (XCAFDoc_ShapeTool::IsAssembly(theLabel))
      {
        TDF_LabelSequence aComponents;
        XCAFDoc_ShapeTool::GetComponents(theLabel, aComponents);
        NbComponents += isNew ? aComponents.Length() : 0;
        for (const TDF_Label& aComponent : aComponents)
        {
          TDF_Label aReferred;
          XCAFDoc_ShapeTool::GetReferredShape(aComponent, aReferred);
          aText += "\n" + anIndent + " -'" + Exchange_TestTools::NameOf(aComponent) + "'"
                 + placement(XCAFDoc_ShapeTool::GetLocation(aComponent)) + style(aComponent) + "\n"
                 + node(aReferred, theDepth + 1);
        }
        return aText;
      }
      const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(theLabel);
      TopTools_IndexedMapOfShape aFaces;
      TopExp::MapShapes(aShape, TopAbs_FACE, aFaces);
      int aNbWithSurface = 0;
      for (Standard_Integer i = 1; i <= aFaces.Extent(); ++i)
        aNbWithSurface += BRep_Tool::Surface(TopoDS::Face(aFaces(i))).IsNull() ? 0 : 1;
      NbPartFaces += isNew ? aNbWithSurface : 0;
      aText += " faces " + std::to_string(aFaces.Extent());
      double aVolume = 0.0;
      bool isAllValid = true;
      for (Standard_Integer i = 1; i <= aFaces.Extent(); ++i)
      {
        if (BRep_Tool::Surface(TopoDS::Face(aFaces(i))).IsNull())
          continue;
        const BRepGProp_Face aFace(TopoDS::Face(aFaces(i)));
        const bool isValid = BRepCheck_Analyzer(aFaces(i)).IsValid();
        isAllValid = isAllValid && isValid;
        // Area and volume from one walk over the face's points.
        BRepGProp_Sinert anArea;
        BRepGProp_Vinert aFaceVolume;
        aFaceVolume.SetLocation(gp_Pnt());
        aFaceVolume.Perform(aFace, anArea);
        Measures.push_back(anArea.Mass());
        IsVoid.push_back(!isValid);
        aVolume += aFaceVolume.Mass();
      }
      Measures.push_back(aVolume);
      IsVoid.push_back(!isAllValid);
      // Colours of sub-shapes: their labels are not matched one to one, the
      // colours they carry are.
      TDF_LabelSequence aSubShapes;
      XCAFDoc_ShapeTool::GetSubShapes(theLabel, aSubShapes);
      std::multiset<std::string> aSubStyles;
      for (const TDF_Label& aSub : aSubShapes)
      {
        // The writer styles no edges or points.
        const TopAbs_ShapeEnum aSubType = XCAFDoc_ShapeTool::GetShape(aSub).ShapeType();
        if (aSubType == TopAbs_EDGE || aSubType == TopAbs_VERTEX)
          continue;
        const std::string aStyle = style(aSub);
        if (!aStyle.empty())
          aSubStyles.insert(TopAbs::ShapeTypeToString(XCAFDoc_ShapeTool::GetShape(aSub).ShapeType()) + aStyle);
      }
      for (const std::string& aStyle : aSubStyles)
        aText += "\n" + anIndent + "  sub " + aStyle;
      return aText;
    }

  private:
    quorvane::handle<XCAFDoc_ColorTool> myColours;
    quorvane::handle<XCAFDoc_LayerTool> myLayers;
    bool myWithStyles;
    std::set<std::string> mySeen;
  };

  //! Instances of theType written as simple instances ("#n=TYPE("), as the
  //! samples' MANIFEST counts them.
  //! The instances "#N = theType (" of theBytes (spaces allowed around "="
  //! and before the parenthesis): a plain scan, as a regular expression over
  //! a file of megabytes is slow, the more under the sanitizers.
  inline int CountInstances(const std::string& theBytes, const std::string& theType)
  {
    const auto isSpace = [](char theChar) { return std::isspace(static_cast<unsigned char>(theChar)) != 0; };
    const auto isDigit = [](char theChar) { return theChar >= '0' && theChar <= '9'; };
    const size_t aSize = theBytes.size();
    int aNb = 0;
    for (size_t aHash = theBytes.find('#'); aHash != std::string::npos; aHash = theBytes.find('#', aHash + 1))
    {
      size_t i = aHash + 1;
      if (i >= aSize || !isDigit(theBytes[i]))
        continue;
      while (i < aSize && isDigit(theBytes[i]))
        ++i;
      while (i < aSize && isSpace(theBytes[i]))
        ++i;
      if (i >= aSize || theBytes[i] != '=')
        continue;
      ++i;
      while (i < aSize && isSpace(theBytes[i]))
        ++i;
      if (theBytes.compare(i, theType.size(), theType) != 0)
        continue;
      i += theType.size();
      while (i < aSize && isSpace(theBytes[i]))
        ++i;
      if (i < aSize && theBytes[i] == '(')
        ++aNb;
    }
    return aNb;
  }

  inline std::string ReadBytes(const std::string& thePath)
  {
    std::ifstream aStream(thePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(aStream), std::istreambuf_iterator<char>());
  }

  //! A file read as the application reads it; null when it failed.
  inline quorvane::handle<TDocStd_Document> Read(const std::string& thePath)
  {
    STEPCAFControl_Reader aReader;
    quorvane::handle<TDocStd_Document> aDocument = Exchange_TestTools::NewDocument();
    if (aReader.ReadFile(thePath.c_str()) != IFSelect_RetDone || !aReader.Transfer(aDocument))
      return nullptr;
    return aDocument;
  }

  //! The fails and warnings of a writer's transfer, one a line.
  inline std::string Messages(STEPCAFControl_Writer& theWriter)
  {
    std::string aText;
    const Interface_CheckIterator aChecks = theWriter.ChangeWriter().WS()->TransferWriter()->CheckList();
    for (aChecks.Start(); aChecks.More(); aChecks.Next())
    {
      for (Standard_Integer i = 1; i <= aChecks.Value()->NbFails(); ++i)
        aText += std::string("fail: ") + aChecks.Value()->CFail(i) + "\n";
      for (Standard_Integer i = 1; i <= aChecks.Value()->NbWarnings(); ++i)
        aText += std::string("warning: ") + aChecks.Value()->CWarning(i) + "\n";
    }
    return aText;
  }

  //! theWhat (a document or a label) transferred, written to thePath and
  //! read back; null, with a test failure saying which step failed, when
  //! one did.
  template <class TheWhat>
  quorvane::handle<TDocStd_Document> WriteAndRead(const TheWhat& theWhat, const std::string& thePath,
                                                  const Standard_CString thePrefix = nullptr)
  {
    STEPCAFControl_Writer aWriter;
    if (!aWriter.Transfer(theWhat, STEPControl_AsIs, thePrefix))
    {
      ADD_FAILURE() << "not transferred:\n" << Messages(aWriter);
      return nullptr;
    }
    if (aWriter.Write(thePath.c_str()) != IFSelect_RetDone)
    {
      ADD_FAILURE() << "not written: " << thePath;
      return nullptr;
    }
    quorvane::handle<TDocStd_Document> aBack = Read(thePath);
    if (aBack.IsNull())
      ADD_FAILURE() << "not read back: " << thePath;
    return aBack;
  }

  //! Measures agree within theTolerance relative to each (at least 1).
  inline ::testing::AssertionResult SameMeasures(const Summary& theExpectedSummary, const Summary& theActualSummary,
                                                 const double theTolerance)
  {
    const std::vector<double>& theExpected = theExpectedSummary.Measures;
    const std::vector<double>& theActual = theActualSummary.Measures;
    if (theExpected.size() != theActual.size())
      return ::testing::AssertionFailure() << theExpected.size() << " measures against " << theActual.size();
    for (size_t i = 0; i < theExpected.size(); ++i)
    {
      // What was not valid before has no measure to keep.
      if (theExpectedSummary.IsVoid[i])
        continue;
      const double aScale = std::max(1.0, std::abs(theExpected[i]));
      if (!(std::abs(theExpected[i] - theActual[i]) <= theTolerance * aScale))
        return ::testing::AssertionFailure() << "measure " << i << ": " << theExpected[i] << " against " << theActual[i];
    }
    return ::testing::AssertionSuccess();
  }
}

#endif
