#include "CmdSetObjectColor.h"

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <CmdAppItem.h>
#include <CmdLabelOwners.h>
#include <MsgPrinter.h>
#include <VelkContext.h>
#include <VelkUpdateFlags.h>
#include <VelkViewer.h>
#include <ZelDocument.h>
#include <ZelDocumentExplorer.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <Quantity_ColorRGBAHasher.hxx>
#include <TDF_Data.hxx>
#include <TDF_LabelMap.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <functional>
#include <vector>

namespace
{
  typedef NCollection_IndexedMap<TDF_Label, TDF_LabelMapHasher> LabelSet;
  typedef NCollection_IndexedMap<quorvane::handle<CafShapeOwner>> OwnerSet;

  //! Past this many characters the list of names gives way to a count.
  const int THE_MAX_NAMES_LENGTH = 100;

  const XCAFDoc_ColorType THE_COLOR_TYPES[] = {XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv};

  bool isOfDocument(const TDF_Label& theLabel, const quorvane::handle<TDocStd_Document>& theDoc)
  {
    return !theLabel.IsNull() && theLabel.Data() == theDoc->GetData();
  }

  //! Whether a node or the product it shows is among theLabels.
  std::function<bool(const CafLabel&)> isAmong(const LabelSet& theLabels)
  {
    return [&theLabels](const CafLabel& theNode) {
      return theLabels.Contains(theNode.RefLabel) || theLabels.Contains(theNode.Label);
    };
  }

  //! The changed parts' names joined by ", ", or their count once the text
  //! passes the limit or a part has no name.
  class NamesList
  {
  public:
    void Add(const TCollection_AsciiString& theName)
    {
      ++myCount;
      if (myIsOverflow)
        return;
      if (!myNames.isEmpty())
        myNames += ", ";
      myNames += QString::fromUtf8(theName.ToCString(), theName.Length());
      myIsOverflow = theName.IsEmpty() || myNames.length() > THE_MAX_NAMES_LENGTH;
    }

    int Count() const { return myCount; }

    QString Text() const { return myIsOverflow ? QString::number(myCount) + " part(s)" : myNames; }

  private:
    QString myNames;
    int myCount = 0;
    bool myIsOverflow = false;
  };

  //! One replacement: what takes the place of a source colour or material.
  struct Replacement
  {
    quorvane::handle<XCAFDoc_VisMaterial> Material; //!< null unless the target is a material
    TDF_Label Target;
    Quantity_ColorRGBA Color;
    bool IsSourceColor = false;
    bool IsTargetColor = false;
  };

  //! The state of one ReplaceMaterials run.
  class MaterialReplacer
  {
  public:
    MaterialReplacer(const quorvane::handle<TDocStd_Document>& theDoc,
                     const CmdSetObjectColor::LabelReplacements& theReplacements)
      : myColorTool(XCAFDoc_DocumentTool::ColorTool(theDoc->Main())),
        myMatTool(XCAFDoc_DocumentTool::VisMaterialTool(theDoc->Main()))
    {
      for (int anIndex = 1; anIndex <= theReplacements.Extent(); ++anIndex)
      {
        const TDF_Label& aSource = theReplacements.FindKey(anIndex);
        Replacement aPair;
        aPair.Target = theReplacements.FindFromIndex(anIndex);
        aPair.IsSourceColor = !aSource.IsNull() && myColorTool->IsColor(aSource);
        aPair.IsTargetColor = !aPair.Target.IsNull() && myColorTool->IsColor(aPair.Target);
        if (!aPair.Target.IsNull())
        {
          aPair.Material = XCAFDoc_VisMaterialTool::GetMaterial(aPair.Target);
          myColorTool->GetColor(aPair.Target, aPair.Color);
        }
        if (aPair.IsSourceColor)
          myHasColorPass = true;
        else
          myHasMaterialPass = true;
        myPairs.Add(aSource, aPair);
        if (aSource.IsNull())
          continue;
        Quantity_ColorRGBA aSourceColor;
        if (const quorvane::handle<XCAFDoc_VisMaterial> aMat = XCAFDoc_VisMaterialTool::GetMaterial(aSource))
          myMaterialIndex.Bind(aMat, anIndex);
        else if (myColorTool->GetColor(aSource, aSourceColor))
          myColorIndex.Bind(aSourceColor, anIndex);
      }
    }

    //! Rewrites the references of every node of the document.
    void RewriteDocument(const quorvane::handle<ZelDocument>& theDoc)
    {
      const TDF_LabelSequence aRoots = theDoc->FreeShapes();
      TDF_LabelMap aVisited;
      const auto aRewriteOnce = [&](const TDF_Label& theLabel) { return aVisited.Add(theLabel) && rewrite(theLabel); };
      for (ZelDocumentExplorer anExp(theDoc->Document(), aRoots, ZelDocumentExplorer::NoStyle); anExp.More();
           anExp.Next())
      {
        const ZelDocumentNode& aNode = anExp.Current();
        bool isChanged = aRewriteOnce(aNode.RefLabel);
        if (aNode.Label != aNode.RefLabel)
          isChanged = aRewriteOnce(aNode.Label) || isChanged;
        TDF_LabelSequence aSubShapes;
        XCAFDoc_ShapeTool::GetSubShapes(aNode.RefLabel, aSubShapes);
        for (TDF_LabelSequence::Iterator anIter(aSubShapes); anIter.More(); anIter.Next())
          isChanged = aRewriteOnce(anIter.Value()) || isChanged;
        if (isChanged)
        {
          myChanged.Add(aNode.Label);
          myChanged.Add(aNode.RefLabel);
        }
      }
    }

    const LabelSet& Changed() const { return myChanged; }

    //! Rewrites an owner's style as its labels were rewritten.
    void RewriteStyle(CafShapeStyle& theStyle) const
    {
      if (myHasMaterialPass && !theStyle.Material().IsNull())
      {
        if (const int* anIndex = myMaterialIndex.Seek(theStyle.Material()))
        {
          const Replacement& aPair = myPairs.FindFromIndex(*anIndex);
          theStyle.SetMaterial(aPair.Material);
          if (aPair.IsTargetColor)
            theStyle.SetColorSurf(aPair.Color);
        }
      }
      if (!myHasColorPass)
        return;
      if (theStyle.IsSetColorSurf())
      {
        if (const int* anIndex = myColorIndex.Seek(theStyle.GetColorSurfRGBA()))
        {
          const Replacement& aPair = myPairs.FindFromIndex(*anIndex);
          theStyle.SetMaterial(aPair.Material);
          if (aPair.IsTargetColor)
            theStyle.SetColorSurf(aPair.Color);
          else
            theStyle.UnSetColorSurf();
        }
      }
      if (theStyle.IsSetColorCurv())
      {
        if (const int* anIndex = myColorIndex.Seek(Quantity_ColorRGBA(theStyle.GetColorCurv(), 1.0f)))
        {
          const Replacement& aPair = myPairs.FindFromIndex(*anIndex);
          if (aPair.IsTargetColor)
            theStyle.SetColorCurv(aPair.Color.GetRGB());
          else
            theStyle.UnSetColorCurv();
        }
      }
    }

  private:
    //! True when a reference of theLabel was replaced or removed.
    bool rewrite(const TDF_Label& theLabel) const
    {
      bool isChanged = false;
      if (myHasColorPass)
      {
        for (const XCAFDoc_ColorType aType : THE_COLOR_TYPES)
        {
          TDF_Label aColorLabel;
          if (!XCAFDoc_ColorTool::GetColor(theLabel, aType, aColorLabel))
            continue;
          const Replacement* aPair = myPairs.Seek(aColorLabel);
          if (aPair == nullptr)
            continue;
          myColorTool->UnSetColor(theLabel, aType);
          isChanged = true;
          if (aPair->Target.IsNull())
            continue;
          if (aPair->IsTargetColor)
            myColorTool->SetColor(theLabel, aPair->Target, aType);
          else if (aType != XCAFDoc_ColorCurv)
            myMatTool->SetShapeMaterial(theLabel, aPair->Target);
        }
      }
      TDF_Label aMatLabel;
      if (myHasMaterialPass && XCAFDoc_VisMaterialTool::GetShapeMaterial(theLabel, aMatLabel))
      {
        if (const Replacement* aPair = myPairs.Seek(aMatLabel))
        {
          myMatTool->UnSetShapeMaterial(theLabel);
          isChanged = true;
          if (aPair->IsTargetColor)
            myColorTool->SetColor(theLabel, aPair->Target, XCAFDoc_ColorGen);
          else if (!aPair->Target.IsNull())
            myMatTool->SetShapeMaterial(theLabel, aPair->Target);
        }
      }
      return isChanged;
    }

  private:
    quorvane::handle<XCAFDoc_ColorTool> myColorTool;
    quorvane::handle<XCAFDoc_VisMaterialTool> myMatTool;
    NCollection_IndexedDataMap<TDF_Label, Replacement, TDF_LabelMapHasher> myPairs;
    NCollection_DataMap<quorvane::handle<XCAFDoc_VisMaterial>, int> myMaterialIndex;
    NCollection_DataMap<Quantity_ColorRGBA, int, Quantity_ColorRGBAHasher> myColorIndex;
    bool myHasColorPass = false;
    bool myHasMaterialPass = false;
    LabelSet myChanged;
  };
}

int CmdSetObjectColor::perform()
{
  VelkViewer* aViewer = App()->ItemViewer();
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  if (aViewer == nullptr || aViewer->Context().IsNull() || aDoc.IsNull() || aDoc->Document().IsNull())
    return 1;
  QMutexLocker aLock(&App()->ItemMutex());
  const quorvane::handle<VelkContext>& aCtx = aViewer->Context();
  const quorvane::handle<TDocStd_Document>& aXcafDoc = aDoc->Document();
  if (myIsMaterialForm && myToSet && (myMaterial.IsNull() || !isOfDocument(myMaterial->Label(), aXcafDoc)))
  {
    // a reference to a label of another document would dangle once that one closes
    Message::DefaultMessenger()->Send("CmdSetObjectColor: the material is not one of the document's materials",
                                      Message_Fail);
    return 1;
  }

  // the selection changes while owners move between presentations
  std::vector<quorvane::handle<CafShapeOwner>> aSelected;
  for (aCtx->InitSelected(); aCtx->MoreSelected(); aCtx->NextSelected())
  {
    const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(aCtx->SelectedOwner());
    if (!anOwner.IsNull() && !anOwner->Label().IsNull() && !anOwner->Label()->Label.IsNull())
      aSelected.push_back(anOwner);
  }

  NamesList aNames;
  LabelSet aChanged;
  OwnerSet anOwners;
  for (const quorvane::handle<CafShapeOwner>& anOwner : aSelected)
  {
    const CafLabel& aNode = *anOwner->Label();
    if (!aDoc->SetColor(aNode.RefLabel, aNode.RefLabel, myMaterial, myColor, myToSet))
      continue;
    anOwners.Add(anOwner);
    aChanged.Add(aNode.Label);
    aChanged.Add(aNode.RefLabel);
    aNames.Add(ZelDocument::ReadNameAttribute(aNode.RefLabel));
  }
  if (anOwners.IsEmpty())
  {
    // said, not logged: nothing to act on is no failure
    const char* aText = aSelected.empty() ? QT_TRANSLATE_NOOP("CmdSetObjectColor", "Color: nothing is selected")
                                          : QT_TRANSLATE_NOOP("CmdSetObjectColor", "Color: nothing has changed");
    MsgPrinter::SendToast(QCoreApplication::translate("CmdSetObjectColor", aText), false);
    return 1;
  }

  // every other instance of a changed product, and every owner of a changed free shape, follows
  for (const quorvane::handle<CafShapeOwner>& anOwner : CmdLabelOwners::Collect(*aCtx, isAmong(aChanged)))
    anOwners.Add(anOwner);

  CafShapeStyle aNewStyle;
  if (myToSet && !myMaterial.IsNull())
    aNewStyle.SetMaterial(myMaterial);
  else if (myToSet)
    aNewStyle.SetColorSurf(myColor);
  for (OwnerSet::Iterator anIter(anOwners); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapeOwner>& anOwner = anIter.Value();
    CafShapeStyle& aStyle = anOwner->Label()->Style;
    // a colour says how a part looks; whether it is shown, highlighted or
    // moved by physics stays
    CafShapeStyle aStyleNew = aNewStyle;
    aStyleNew.SetVisibility(aStyle.IsVisible());
    aStyleNew.IsSelected = aStyle.IsSelected;
    aStyleNew.Mass = aStyle.Mass;
    aStyleNew.HasCollision = aStyle.HasCollision;
    aStyleNew.IsDynamic = aStyle.IsDynamic;
    aStyle = aStyleNew;
    aCtx->EntityDisplay(anOwner);
    const quorvane::handle<AIS_InteractiveObject> anObj =
      quorvane::handle<AIS_InteractiveObject>::DownCast(anOwner->Selectable());
    if (anObj.IsNull())
      continue;
    if (const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anObj))
      aPrs->SetToDispatchStyles(true);
    anObj->SetToUpdate(-1);
    aCtx->PendingUpdateAdd(anObj, VelkUpdateFlags_Recompute | VelkUpdateFlags_Highlight);
  }

  QString aWhat;
  if (myIsMaterialForm && myToSet)
  {
    const TCollection_AsciiString aName = ZelDocument::ReadNameAttribute(myMaterial->Label());
    aWhat = aName.IsEmpty() ? QString("<unnamed>") : QString::fromUtf8(aName.ToCString(), aName.Length());
    MsgPrinter::SendToast(
      QCoreApplication::translate("CmdSetObjectColor", "%1 material has been set to %2").arg(aWhat, aNames.Text()),
      true);
  }
  else
  {
    aWhat = myToSet ? App()->FormatRGBA(myColor) : QString("DEFAULT");
    MsgPrinter::SendToast(
      QCoreApplication::translate("CmdSetObjectColor", "%1 color has been set to %2").arg(aWhat, aNames.Text()),
      true);
  }
  aCtx->PendingUpdatePerform();
  App()->invalidateView();
  return 0;
}

void CmdSetObjectColor::ReplaceMaterials(const quorvane::handle<ZelDocument>& theDoc,
                                         const quorvane::handle<VelkContext>& theContext,
                                         const LabelReplacements& theReplacements)
{
  if (theReplacements.IsEmpty() || theDoc.IsNull() || theDoc->Document().IsNull())
    return;
  MaterialReplacer aReplacer(theDoc->Document(), theReplacements);
  aReplacer.RewriteDocument(theDoc);
  if (aReplacer.Changed().IsEmpty() || theContext.IsNull())
    return;

  for (const quorvane::handle<CafShapeOwner>& anOwner : CmdLabelOwners::Collect(*theContext, isAmong(aReplacer.Changed())))
  {
    const bool isSelected = theContext->IsSelected(anOwner);
    theContext->EntityRemove(anOwner);
    aReplacer.RewriteStyle(anOwner->Label()->Style);
    theContext->EntityDisplay(anOwner);
    if (isSelected)
      theContext->SetSelectedState(anOwner, true);
  }
  theContext->PendingUpdatePerform();
}
