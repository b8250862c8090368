#include "ACISCAFControl.h"

#include "AcisData_InterfaceModel.h"

#include <AcisAttr.h>
#include <AcisAttr_AttribAdeskCol.h>
#include <AcisAttr_AttribAdeskTruecol.h>
#include <AcisAttr_AttribCol.h>
#include <AcisAttr_AttribGenName.h>
#include <AcisAttr_AttribRgb.h>
#include <AcisEnt_Attrib.h>

#include <TopoDS_Iterator.hxx>
#include <TransferBRep.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <Transfer_TransientListBinder.hxx>
#include <XSControl_TransferWriter.hxx>

#include <utility>
#include <vector>

namespace
{
  quorvane::handle<Transfer_FinderProcess> finderOf(const quorvane::handle<XSControl_WorkSession>& theSession)
  {
    if (theSession.IsNull() || theSession->TransferWriter().IsNull())
      return nullptr;
    return theSession->TransferWriter()->FinderProcess();
  }

  quorvane::handle<AcisEnt_Entity> entityOf(const quorvane::handle<Transfer_Binder>& theBinder)
  {
    const quorvane::handle<Transfer_SimpleBinderOfTransient> aBinder = quorvane::handle<Transfer_SimpleBinderOfTransient>::DownCast(theBinder);
    return aBinder.IsNull() ? nullptr : quorvane::handle<AcisEnt_Entity>::DownCast(aBinder->Result());
  }

  //! The entities made from theShape: bound to it, to it without its
  //! location, or listed by its binder.
  std::vector<quorvane::handle<AcisEnt_Entity>> entitiesOf(const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                           const TopoDS_Shape& theShape)
  {
    std::vector<quorvane::handle<AcisEnt_Entity>> aResult;
    if (theProcess.IsNull())
      return aResult;
    const quorvane::handle<Transfer_Binder> aBinder = theProcess->Find(TransferBRep::ShapeMapper(theProcess, theShape));
    if (const quorvane::handle<AcisEnt_Entity> anEntity = entityOf(aBinder))
      return { anEntity };
    if (!theShape.Location().IsIdentity())
    {
      const TopoDS_Shape aBare = theShape.Located(TopLoc_Location());
      if (const quorvane::handle<AcisEnt_Entity> anEntity = entityOf(theProcess->Find(TransferBRep::ShapeMapper(theProcess, aBare))))
        return { anEntity };
    }
    if (const auto aList = quorvane::handle<Transfer_TransientListBinder>::DownCast(aBinder))
      for (int anIndex = 1; anIndex <= aList->NbTransients(); ++anIndex)
        if (const auto anEntity = quorvane::handle<AcisEnt_Entity>::DownCast(aList->Transient(anIndex)))
          aResult.push_back(anEntity);
    return aResult;
  }

  //! Puts theFirst (and theSecond after it) at the head of theEntity's
  //! attribute chain; both are written with the model.
  void attach(const quorvane::handle<XSControl_WorkSession>& theSession, const quorvane::handle<AcisData_AcisModel>& theModel,
              const quorvane::handle<AcisEnt_Entity>& theEntity, const quorvane::handle<AcisEnt_Attrib>& theFirst,
              const quorvane::handle<AcisEnt_Attrib>& theSecond)
  {
    const quorvane::handle<AcisData_InterfaceModel> anInterface =
      theSession.IsNull() ? nullptr : quorvane::handle<AcisData_InterfaceModel>::DownCast(theSession->Model());
    const quorvane::handle<AcisEnt_Attrib> aLast = theSecond.IsNull() ? theFirst : theSecond;
    for (const quorvane::handle<AcisEnt_Attrib>& anAttribute : { theFirst, theSecond })
    {
      if (anAttribute.IsNull())
        continue;
      if (!anInterface.IsNull())
        anInterface->AddEntity(anAttribute);
      theModel->Translator().Append(anAttribute);
      anAttribute->SetOwner(theEntity);
    }
    if (!theSecond.IsNull())
    {
      theFirst->SetNext(theSecond);
      theSecond->SetPrevious(theFirst);
    }
    const quorvane::handle<AcisEnt_Attrib> anOld = theEntity->Attribute();
    if (!anOld.IsNull())
    {
      anOld->SetPrevious(aLast);
      aLast->SetNext(anOld);
    }
    theEntity->SetAttribute(theFirst);
  }

  quorvane::handle<AcisEnt_Attrib> preciseColour(const Quantity_Color& theColour)
  {
    const int aCode = AcisAttr::EncodeColor(theColour);
    if (aCode >= 0)
    {
      const quorvane::handle<AcisAttr_AttribCol> anAttribute = new AcisAttr_AttribCol();
      anAttribute->SetColour(aCode);
      return anAttribute;
    }
    double aRed = 0.0, aGreen = 0.0, aBlue = 0.0;
    theColour.Values(aRed, aGreen, aBlue, Quantity_TOC_sRGB);
    const quorvane::handle<AcisAttr_AttribRgb> anAttribute = new AcisAttr_AttribRgb();
    anAttribute->SetRed(aRed);
    anAttribute->SetGreen(aGreen);
    anAttribute->SetBlue(aBlue);
    return anAttribute;
  }

  quorvane::handle<AcisEnt_Attrib> paletteColour(const Quantity_Color& theColour)
  {
    const int anIndex = AcisAttr::EncodeAdeskColor(theColour);
    if (anIndex >= 0)
    {
      const quorvane::handle<AcisAttr_AttribAdeskCol> anAttribute = new AcisAttr_AttribAdeskCol();
      anAttribute->SetColour(anIndex);
      return anAttribute;
    }
    const quorvane::handle<AcisAttr_AttribAdeskTruecol> anAttribute = new AcisAttr_AttribAdeskTruecol();
    anAttribute->SetColour(AcisAttr::EncodeTrueColor(theColour));
    return anAttribute;
  }
}

void ACISCAFControl::MakeACISColors(const quorvane::handle<XSControl_WorkSession>& theSession, const TopoDS_Shape& theShape,
                                    const quorvane::handle<AcisData_AcisModel>& theModel,
                                    const XCAFPrs_IndexedDataMapOfShapeStyle& theStyles,
                                    ACISCAFControl_StyleAttributes& /*theStyleAttributes*/,
                                    ACISCAFControl_DoneShapes& theDoneShapes, const XCAFPrs_Style& theStyle,
                                    const bool theWithPalette)
{
  if (theModel.IsNull())
    return;
  const quorvane::handle<Transfer_FinderProcess> aProcess = finderOf(theSession);
  // Depth-first in the order of the sub-shapes, each with the style it
  // inherits; nested compounds cost no recursion.
  std::vector<std::pair<TopoDS_Shape, XCAFPrs_Style>> aStack{ { theShape, theStyle } };
  while (!aStack.empty())
  {
    const TopoDS_Shape aShape = aStack.back().first;
    XCAFPrs_Style aStyle = aStack.back().second;
    aStack.pop_back();
    if (aShape.IsNull() || !theDoneShapes.Add(aShape))
      continue;
    if (const XCAFPrs_Style* anOwn = theStyles.Seek(aShape))
    {
      if (anOwn->IsSetColorCurv())
        aStyle.SetColorCurv(anOwn->GetColorCurv());
      if (anOwn->IsSetColorSurf())
        aStyle.SetColorSurf(anOwn->GetColorSurf());
    }
    const TopAbs_ShapeEnum aType = aShape.ShapeType();
    bool hasColour = false;
    Quantity_Color aColour;
    if (aType <= TopAbs_SHELL)
    {
      hasColour = aStyle.IsSetColorSurf() || aStyle.IsSetColorCurv();
      aColour = aStyle.IsSetColorSurf() ? aStyle.GetColorSurf() : aStyle.GetColorCurv();
    }
    else if (aType == TopAbs_FACE)
    {
      hasColour = aStyle.IsSetColorSurf();
      aColour = aStyle.GetColorSurf();
    }
    else if (aType == TopAbs_WIRE || aType == TopAbs_EDGE)
    {
      hasColour = aStyle.IsSetColorCurv();
      aColour = aStyle.GetColorCurv();
    }
    if (hasColour)
    {
      const std::vector<quorvane::handle<AcisEnt_Entity>> anEntities = entitiesOf(aProcess, aShape);
      for (const quorvane::handle<AcisEnt_Entity>& anEntity : anEntities)
        attach(theSession, theModel, anEntity, preciseColour(aColour), theWithPalette ? paletteColour(aColour) : nullptr);
      if (!anEntities.empty())
      {
        // Sub-shapes carry a colour only where their own style sets one.
        aStyle.UnSetColorCurv();
        aStyle.UnSetColorSurf();
      }
    }
    if (aType == TopAbs_EDGE)
      continue;
    std::vector<std::pair<TopoDS_Shape, XCAFPrs_Style>> aChildren;
    for (TopoDS_Iterator anIter(aShape, true, true); anIter.More(); anIter.Next())
      aChildren.emplace_back(anIter.Value(), aStyle);
    aStack.insert(aStack.end(), aChildren.rbegin(), aChildren.rend());
  }
}

void ACISCAFControl::MakeACISNames(const quorvane::handle<XSControl_WorkSession>& theSession, const TopoDS_Shape& theShape,
                                   const quorvane::handle<AcisData_AcisModel>& theModel, const TCollection_ExtendedString& theName)
{
  const quorvane::handle<Transfer_FinderProcess> aProcess = finderOf(theSession);
  if (theModel.IsNull() || aProcess.IsNull() || theShape.IsNull())
    return;
  const quorvane::handle<AcisEnt_Entity> anEntity = entityOf(aProcess->Find(TransferBRep::ShapeMapper(aProcess, theShape)));
  if (anEntity.IsNull())
    return;
  std::string aText;
  aText.reserve(static_cast<size_t>(theName.Length()));
  for (int anIndex = 1; anIndex <= theName.Length(); ++anIndex)
  {
    const Standard_ExtCharacter aChar = theName.Value(anIndex);
    aText.push_back(aChar <= 255 ? static_cast<char>(aChar) : '?');
  }
  const quorvane::handle<AcisAttr_AttribGenName> anAttribute = new AcisAttr_AttribGenName();
  anAttribute->SetName(TCollection_AsciiString(aText.c_str(), static_cast<int>(aText.size())));
  attach(theSession, theModel, anEntity, anAttribute, nullptr);
}
