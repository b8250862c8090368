#ifndef Fuzz_Pmi_HeaderFile
#define Fuzz_Pmi_HeaderFile

// The bodies of the PMI fuzz targets, shared with the test that replays
// their corpora: any bytes as label texts (string tools, text managers, text
// labels in both modes), and any bytes as points, planes and sizes of linear,
// angular and leader lines in both modes. A broken promise aborts like a crash;
// a kernel exception out of a layout or a build is a finding too.

#include "Fuzz_Tools.hxx"

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <Tavrix_AngularSegments.h>
#include <Tavrix_Bound.h>
#include <Tavrix_LinearSegments.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_PrsBaseParameters.h>
#include <Tavrix_SingleSegments.h>
#include <Tavrix_StringTool.h>
#include <Tavrix_TextLabel.h>
#include <Tavrix_TextManagerBase.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace Fuzz_Pmi
{
  inline void Check(bool theIsTrue, const char* theWhat)
  {
    if (!theIsTrue)
      Fuzz_Tools::Fail(theWhat);
  }

  //! A built shape (theWhat: which) is nothing or valid B-Rep with finite vertices.
  inline void CheckShape(const TopoDS_Shape& theShape, const char* theWhat)
  {
    if (theShape.IsNull())
      return;
    for (TopExp_Explorer anExp(theShape, TopAbs_VERTEX); anExp.More(); anExp.Next())
    {
      const gp_Pnt aPoint = BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current()));
      Check(std::isfinite(aPoint.X()) && std::isfinite(aPoint.Y()) && std::isfinite(aPoint.Z()),
            (std::string("finite vertices of the ") + theWhat).c_str());
    }
    Check(BRepCheck_Analyzer(theShape).IsValid(), (std::string("valid shape of the ") + theWhat).c_str());
  }

  //! Settings of a label and its lines, with a font every machine has.
  inline quorvane::handle<Tavrix_PrsBaseParameters> NewSettings(bool theIsZoomable)
  {
    quorvane::handle<Tavrix_PrsBaseParameters> aSettings = new Tavrix_PrsBaseParameters(false);
    quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
    aShared->SetFont("DejaVu Sans");
    aSettings->SetParameters(aShared);
    aSettings->SetFont("DejaVu Sans");
    aSettings->SetFontHeight(12.0);
    aSettings->SetZoomable(theIsZoomable);
    return aSettings;
  }

  //! Reads the input front to back; past its end every read gives zeros.
  class Reader
  {
  public:
    Reader(const std::uint8_t* theData, std::size_t theSize) : myData(theData), mySize(theSize), myPos(0) {}

    std::uint8_t Byte() { return myPos < mySize ? myData[myPos++] : 0; }

    //! Raw bits as a double when the selector byte says so (NaN, infinities,
    //! 1e300 and the like), else a small coordinate, often a repeated one.
    double Real()
    {
      const std::uint8_t aKind = Byte();
      if (aKind < 32)
      {
        std::uint64_t aBits = 0;
        for (int i = 0; i < 8; ++i)
          aBits = (aBits << 8) | Byte();
        double aValue = 0.0;
        std::memcpy(&aValue, &aBits, sizeof(aValue));
        return aValue;
      }
      return double(std::int8_t(Byte())) * (aKind < 128 ? 1.0 : 0.25);
    }

    gp_Pnt Point() { return gp_Pnt(Real(), Real(), Real()); }

    //! A plane through a read point, or the default when its directions are unusable.
    gp_Ax2 Plane()
    {
      const gp_Pnt anOrigin = Point();
      const gp_XYZ aNormal(Real(), Real(), Real());
      if (!(aNormal.Modulus() > 1e-7) || !std::isfinite(aNormal.Modulus()) || !std::isfinite(anOrigin.X())
          || !std::isfinite(anOrigin.Y()) || !std::isfinite(anOrigin.Z()))
        return gp_Ax2();
      return gp_Ax2(anOrigin, gp_Dir(aNormal));
    }

    std::string Rest()
    {
      const std::string aText(reinterpret_cast<const char*>(myData) + myPos, mySize - myPos);
      myPos = mySize;
      return aText;
    }

  private:
    const std::uint8_t* myData;
    std::size_t mySize;
    std::size_t myPos;
  };

  //! Any bytes as a label text. Returns whether a label laid it out.
  inline int RunText(const std::uint8_t* theData, std::size_t theSize)
  {
    // Texts up to the first NUL, as the kernel's strings hold them.
    const std::string aBytes(reinterpret_cast<const char*>(theData), theSize);
    const std::string aText = aBytes.substr(0, aBytes.find('\0'));

    // Stray bytes become their code points: the result is valid UTF-8 of one character per byte or sequence.
    const NCollection_Utf8String aReadable = Tavrix_TextManagerBase::ReadableText(aText.c_str());
    for (NCollection_Utf8Iter anIter(aReadable.ToCString()); *anIter != 0; ++anIter)
      Check(anIter.IsValid(), "readable text is valid UTF-8");
    Check(std::size_t(aReadable.Length()) <= aText.size(), "no more characters than bytes");
    Check(std::size_t(aReadable.Size()) <= 2 * aText.size(), "at most two bytes per input byte");

    // Splitting at "|" gives one part more than separators, and the parts joined give the text back.
    const TCollection_ExtendedString anExtended(aReadable.ToCString(), true);
    quorvane::handle<Tavrix_StringArray> aParts;
    Tavrix_StringTool::FillPartedLabels(aParts, anExtended, TCollection_ExtendedString("|"));
    Check(!aParts.IsNull() && aParts->Lower() == 0, "parts from 0");
    int aNbSeparators = 0;
    for (int i = 1; i <= anExtended.Length(); ++i)
      aNbSeparators += anExtended.Value(i) == '|' ? 1 : 0;
    Check(aParts->Length() == aNbSeparators + 1, "one part more than separators");
    TCollection_AsciiString aJoined;
    for (int i = aParts->Lower(); i <= aParts->Upper(); ++i)
      aJoined += (i == aParts->Lower() ? TCollection_AsciiString() : TCollection_AsciiString("|")) + aParts->Value(i);
    Check(aJoined == TCollection_AsciiString(anExtended), "parts join to the text");

    // A note label measures and builds the text in both modes.
    int aNbLaidOut = 0;
    for (const bool isShapeMode : {false, true})
    {
      const quorvane::handle<Tavrix_PrsBaseParameters> aSettings = NewSettings(true);
      quorvane::handle<Tavrix_TextLabel> aLabel = new Tavrix_TextLabel(aSettings, isShapeMode);
      aLabel->SetText(anExtended);
      aLabel->SetBorderType(Tavrix_TypeOfBorder(int(theSize % 4) - 1));
      const quorvane::handle<Tavrix_Bound>& aBound = aLabel->BoundingRect();
      Check(std::isfinite(aLabel->Width()) && std::isfinite(aLabel->Height()), "finite label size");
      Check(aLabel->Width() >= 0.0 && aLabel->Height() >= 0.0, "label size not negative");
      aNbLaidOut += aBound.IsNull() ? 0 : 1;
      if (isShapeMode)
        CheckShape(aLabel->BuildShape(), "note label");
    }
    return aNbLaidOut > 0 ? 1 : 0;
  }

  //! Any bytes as the geometry of linear, angular and leader lines, in the
  //! mode the first byte picks. Returns whether the lines were valid.
  inline int RunLayout(const std::uint8_t* theData, std::size_t theSize)
  {
    Reader aReader(theData, theSize);
    const std::uint8_t aSelector = aReader.Byte();
    const bool isShapeMode = (aSelector & 1) != 0;
    const bool isZoomable = (aSelector & 2) != 0;
    const int aKind = (aSelector >> 2) % 3;
    const quorvane::handle<Tavrix_PrsBaseParameters> aSettings = NewSettings(isZoomable);
    quorvane::handle<Tavrix_TextLabel> aLabel = new Tavrix_TextLabel(aSettings, isShapeMode);
    aLabel->SetText("25.4");
    // Sizes as read: zero, negative and not finite ones are refused or drawn as nothing.
    try
    {
      aSettings->myArrowLength = aReader.Real();
      aSettings->myArrowAngle = aReader.Real();
      aLabel->SetPadding(float(aReader.Real()));
      aSettings->myPlane = aReader.Plane();
      aSettings->myIsTextPositionSet = (aReader.Byte() & 1) != 0;
    }
    catch (const Standard_Failure&)
    {
      return 0;
    }

    // The label is measured before its lines take their attachment points from it.
    aLabel->BoundingRect();
    quorvane::handle<Tavrix_Segments> aSegments;
    if (aKind == 0)
    {
      quorvane::handle<Tavrix_LinearSegments> aLinear = new Tavrix_LinearSegments(aSettings, aLabel, isShapeMode);
      const gp_Pnt aFirst = aReader.Point(), aSecond = aReader.Point();
      aLinear->Init(aFirst, aSecond, aReader.Plane());
      aSegments = aLinear;
    }
    else if (aKind == 1)
    {
      quorvane::handle<Tavrix_AngularSegments> anAngular = new Tavrix_AngularSegments(aSettings, aLabel, isShapeMode);
      const gp_Pnt aVertex = aReader.Point(), aFirst = aReader.Point(), aSecond = aReader.Point();
      anAngular->Init(aVertex, aFirst, aSecond);
      aSegments = anAngular;
    }
    else
    {
      quorvane::handle<Tavrix_SingleSegments> aLeader = new Tavrix_SingleSegments(aSettings, aLabel, isShapeMode);
      aLeader->SetAttachmentPoint(aReader.Point());
      try
      {
        const gp_XYZ aDirection(aReader.Real(), aReader.Real(), aReader.Real());
        const Tavrix_TypeOfArrow anArrow = Tavrix_TypeOfArrow(int(aReader.Byte() % 4) - 1);
        if (aDirection.Modulus() > 1e-7 && std::isfinite(aDirection.Modulus()))
          aLeader->SetArrow(anArrow, gp_Dir(aDirection), (aReader.Byte() & 1) != 0);
        aLeader->SetReferenceSegmentLength(aReader.Real());
      }
      catch (const Standard_Failure&)
      {
        return 0;
      }
      aLeader->SetTypeOfMarker(Tavrix_TypeOfMarker(int(aReader.Byte() % 3) - 1));
      aLeader->SetTypeOfLineAttachment(Tavrix_TypeOfLineAttachment(aReader.Byte() % 6));
      aSegments = aLeader;
    }

    // Layout, validity and the built shape: no exception, and what is built is sound.
    aSegments->RecalculateParams();
    const bool isValid = aSegments->IsValid();
    if (isShapeMode)
    {
      CheckShape(aSegments->BuildShape(quorvane::handle<AIS_InteractiveObject>()), "lines");
      CheckShape(aLabel->BuildShape(), "label of the lines");
    }
    return isValid ? 1 : 0;
  }
}

#endif
