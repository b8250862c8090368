#include "SATCAFControl_Reader.h"

#include "AcisData_InterfaceModel.h"

#include <AcisAttr.h>
#include <AcisAttr_AttribAdeskCol.h>
#include <AcisAttr_AttribAdeskTruecol.h>
#include <AcisAttr_AttribCol.h>
#include <AcisAttr_AttribGenName.h>
#include <AcisAttr_AttribGenString.h>
#include <AcisAttr_AttribRgb.h>
#include <AcisEnt_Attrib.h>

#include <Message.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_NamedData.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

namespace
{
  //! Attribute chains are finite in a sound file; a file whose owners loop
  //! gives up after this many steps.
  constexpr int THE_MAX_OWNER_STEPS = 1000;

  //! The shape made from the entity that owns theAttribute (through owners
  //! that are attributes themselves); null when there is none.
  TopoDS_Shape shapeOf(const quorvane::handle<AcisEnt_Attrib>& theAttribute,
                       const quorvane::handle<Transfer_TransientProcess>& theProcess)
  {
    quorvane::handle<AcisEnt_Entity> anOwner = theAttribute->Owner();
    for (int aStep = 0; aStep < THE_MAX_OWNER_STEPS && !anOwner.IsNull(); ++aStep)
    {
      const quorvane::handle<AcisEnt_Attrib> anAttribute = quorvane::handle<AcisEnt_Attrib>::DownCast(anOwner);
      if (anAttribute.IsNull())
        break;
      anOwner = anAttribute->Owner();
    }
    if (anOwner.IsNull() || anOwner->IsKind(QRV_TYPE(AcisEnt_Attrib)))
      return TopoDS_Shape();
    const quorvane::handle<Transfer_Binder> aBinder = theProcess->Find(anOwner);
    return aBinder.IsNull() ? TopoDS_Shape() : TransferBRep::ShapeResult(aBinder);
  }

  //! The ACI and true colours stand after a precise colour of the same entity, which wins.
  bool followsPreciseColour(const quorvane::handle<AcisEnt_Attrib>& theAttribute)
  {
    const quorvane::handle<AcisEnt_Attrib>& aPrevious = theAttribute->Previous();
    return !aPrevious.IsNull() && (aPrevious->IsKind(QRV_TYPE(AcisAttr_AttribCol)) || aPrevious->IsKind(QRV_TYPE(AcisAttr_AttribRgb)));
  }

  bool isValidUtf8(const TCollection_AsciiString& theText)
  {
    const unsigned char* aByte = reinterpret_cast<const unsigned char*>(theText.ToCString());
    const unsigned char* anEnd = aByte + theText.Length();
    while (aByte < anEnd)
    {
      int aMore = 0;
      unsigned int aCode = *aByte;
      if (aCode < 0x80)
        aMore = 0;
      else if ((aCode & 0xE0) == 0xC0)
      {
        aMore = 1;
        aCode &= 0x1F;
      }
      else if ((aCode & 0xF0) == 0xE0)
      {
        aMore = 2;
        aCode &= 0x0F;
      }
      else if ((aCode & 0xF8) == 0xF0)
      {
        aMore = 3;
        aCode &= 0x07;
      }
      else
        return false;
      if (anEnd - aByte <= aMore)
        return false;
      for (int anIndex = 1; anIndex <= aMore; ++anIndex)
      {
        if ((aByte[anIndex] & 0xC0) != 0x80)
          return false;
        aCode = (aCode << 6) | (aByte[anIndex] & 0x3F);
      }
      // Over-long forms, surrogates and codes past U+10FFFF are not UTF-8.
      static const unsigned int THE_LEAST[4] = { 0, 0x80, 0x800, 0x10000 };
      if (aCode < THE_LEAST[aMore] || (aCode >= 0xD800 && aCode <= 0xDFFF) || aCode > 0x10FFFF)
        return false;
      aByte += aMore + 1;
    }
    return true;
  }

  //! Names are UTF-8 when they are valid UTF-8, Latin-1 otherwise.
  TCollection_ExtendedString textOf(const TCollection_AsciiString& theText)
  {
    return TCollection_ExtendedString(theText, isValidUtf8(theText));
  }
}

SATCAFControl_Reader::SATCAFControl_Reader() = default;

SATCAFControl_Reader::SATCAFControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession,
                                           const Standard_Boolean theScratch)
: SatControl_Reader(theSession, theScratch)
{
}

bool SATCAFControl_Reader::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                    const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theDocument.IsNull())
    return false;
  NbRootsForTransfer();
  TransferRoots(theProgress);
  if (NbShapes() < 1)
    return false;
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  for (int anIndex = 1; anIndex <= NbShapes(); ++anIndex)
    aShapeTool->AddShape(Shape(anIndex), false, true);
  if (myColorMode)
    ReadColors(theDocument);
  if (myNameMode)
    ReadNames(theDocument);
  return true;
}

bool SATCAFControl_Reader::ReadColors(const quorvane::handle<TDocStd_Document>& theDocument) const
{
  const quorvane::handle<XSControl_TransferReader>& aReader = WS()->TransferReader();
  const quorvane::handle<Interface_InterfaceModel> aModel = WS()->Model();
  if (aReader.IsNull() || aModel.IsNull() || aReader->TransientProcess().IsNull())
    return false;
  const quorvane::handle<XCAFDoc_ColorTool> aColorTool = XCAFDoc_DocumentTool::ColorTool(theDocument->Main());
  for (int anIndex = 1; anIndex <= aModel->NbEntities(); ++anIndex)
  {
    const quorvane::handle<AcisEnt_Attrib> anAttribute = quorvane::handle<AcisEnt_Attrib>::DownCast(aModel->Value(anIndex));
    if (anAttribute.IsNull())
      continue;
    Quantity_Color aColor;
    if (const quorvane::handle<AcisAttr_AttribCol> aTsl = quorvane::handle<AcisAttr_AttribCol>::DownCast(anAttribute))
      aColor = AcisAttr::DecodeColor(aTsl->Colour());
    else if (const quorvane::handle<AcisAttr_AttribRgb> aRgb = quorvane::handle<AcisAttr_AttribRgb>::DownCast(anAttribute))
    {
      const double aComponents[3] = { aRgb->Red(), aRgb->Green(), aRgb->Blue() };
      bool isInRange = true;
      for (const double aComponent : aComponents)
        isInRange = isInRange && aComponent >= 0.0 && aComponent <= 1.0;
      if (!isInRange)
      {
        Message::DefaultMessenger()->Send("SATCAFControl_Reader, skipping Out-of-range color", Message_Warning);
        continue;
      }
      aColor.SetValues(aComponents[0], aComponents[1], aComponents[2], Quantity_TOC_sRGB);
    }
    else if (const quorvane::handle<AcisAttr_AttribAdeskCol> anAci = quorvane::handle<AcisAttr_AttribAdeskCol>::DownCast(anAttribute))
    {
      if (followsPreciseColour(anAttribute) || anAci->Colour() < 1 || anAci->Colour() > 255)
        continue;
      aColor = AcisAttr::DecodeAdeskColor(anAci->Colour());
    }
    else if (const quorvane::handle<AcisAttr_AttribAdeskTruecol> aTrue =
               quorvane::handle<AcisAttr_AttribAdeskTruecol>::DownCast(anAttribute))
    {
      if (followsPreciseColour(anAttribute))
        continue;
      aColor = AcisAttr::DecodeTrueColor(aTrue->Colour());
    }
    else
      continue;
    const TopoDS_Shape aShape = shapeOf(anAttribute, aReader->TransientProcess());
    if (aShape.IsNull() || aColorTool->SetColor(aShape, aColor, XCAFDoc_ColorGen))
      continue;
    for (TopoDS_Iterator anIter(aShape, true, true); anIter.More(); anIter.Next())
      if (!aColorTool->SetColor(anIter.Value(), aColor, XCAFDoc_ColorGen))
        break;
  }
  return true;
}

bool SATCAFControl_Reader::ReadNames(const quorvane::handle<TDocStd_Document>& theDocument) const
{
  const quorvane::handle<XSControl_TransferReader>& aReader = WS()->TransferReader();
  const quorvane::handle<Interface_InterfaceModel> aModel = WS()->Model();
  const quorvane::handle<XCAFDoc_ShapeTool> aShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  if (aReader.IsNull() || aModel.IsNull() || aReader->TransientProcess().IsNull() || aShapeTool.IsNull())
    return false;
  for (int anIndex = 1; anIndex <= aModel->NbEntities(); ++anIndex)
  {
    const quorvane::handle<AcisAttr_AttribGenName> aName = quorvane::handle<AcisAttr_AttribGenName>::DownCast(aModel->Value(anIndex));
    if (aName.IsNull())
      continue;
    const TopoDS_Shape aShape = shapeOf(aName, aReader->TransientProcess());
    TDF_Label aLabel;
    if (aShape.IsNull() || !aShapeTool->Search(aShape, aLabel, true, true, false))
      continue;
    if (const quorvane::handle<AcisAttr_AttribGenString> aPair = quorvane::handle<AcisAttr_AttribGenString>::DownCast(aName))
      TDataStd_NamedData::Set(aLabel)->SetString(textOf(aPair->Name()), textOf(aPair->Value()));
    else
      TDataStd_Name::Set(aLabel, textOf(aName->Name()));
  }
  return true;
}

bool SATCAFControl_Reader::Perform(const TCollection_AsciiString& theFileName,
                                   const quorvane::handle<TDocStd_Document>& theDocument)
{
  return ReadFile(theFileName) == IFSelect_RetDone && Transfer(theDocument);
}

bool SATCAFControl_Reader::Perform(std::istream& theStream, const quorvane::handle<TDocStd_Document>& theDocument)
{
  return ReadStream(theStream) == IFSelect_RetDone && Transfer(theDocument);
}
