#include "CmdDisplayMode.h"

#include "CmdAppItem.h"

#include <CafShapePrs.h>
#include <DisplayModel.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <QMutexLocker>

#include <vector>

namespace
{
  //! What the colour-scale display of QML is told.
  struct ColorScale
  {
    QString Type;
    double Min = 0.0;
    double Max = 0.0;
    bool IsInversed = false;
    double RangeFrom = 0.0;
    double RangeTo = 1.0;
  };

  //! The look a display mode asks of the shading aspect and the context.
  struct ModeTarget
  {
    int KernelMode = 0;
    Aspect_InteriorStyle Interior = Aspect_IS_SOLID;
    Graphic3d_TypeOfShadingModel Shading = Graphic3d_TOSM_DEFAULT;
    bool ToDrawEdges = false;
    float EdgeAlpha = 1.0f;
    double EdgeWidth = 1.0;
  };

  std::vector<quorvane::handle<CafShapePrs>> shapePresentations(const VelkContext& theCtx)
  {
    std::vector<quorvane::handle<CafShapePrs>> aList;
    for (AIS_DataMapOfIOStatus::Iterator anIter(theCtx.Objects()); anIter.More(); anIter.Next())
    {
      const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anIter.Key());
      if (!aPrs.IsNull())
        aList.push_back(aPrs);
    }
    return aList;
  }

  //! The property of theList at the decimal position after theGroupId + "_"
  //! in theItemId; null when the id is not of that form (no digits, a sign,
  //! blanks, other text) or the position is past the list.
  quorvane::handle<MeshData_ScalarProperty> groupProperty(const ZelDocument::PropertyList& theList,
                                                         const QString& theGroupId, const QString& theItemId)
  {
    const QString aPrefix = theGroupId + "_";
    if (!theItemId.startsWith(aPrefix) || theItemId.size() == aPrefix.size())
      return quorvane::handle<MeshData_ScalarProperty>();
    qint64 anIndex = 0;
    for (int aChar = aPrefix.size(); aChar < theItemId.size(); ++aChar)
    {
      const QChar aDigit = theItemId.at(aChar);
      if (aDigit < QChar('0') || aDigit > QChar('9'))
        return quorvane::handle<MeshData_ScalarProperty>();
      anIndex = anIndex * 10 + (aDigit.unicode() - '0');
      if (anIndex >= theList.Length())
        return quorvane::handle<MeshData_ScalarProperty>(); // also stops before any overflow
    }
    return theList.Value(int(anIndex));
  }
} // namespace

int CmdDisplayMode::perform()
{
  if (mySwitch != SwitchDispMode_None)
    return setDisplayMode();

  DisplayModel* aModel = App() != nullptr ? App()->ItemDisplayModel() : nullptr;
  VelkViewer* aViewer = App() != nullptr ? App()->ItemViewer() : nullptr;
  if (aModel == nullptr || aViewer == nullptr || aViewer->Context().IsNull())
    return 1;
  if (myMode == nullptr && myProperty == nullptr)
    return 1;

  QMutexLocker aLock(&App()->ItemMutex());
  VelkContext& aCtx = *aViewer->Context();
  VelkDefaultStyle& aStyle = *aViewer->DefaultStyle();
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  ColorScale aScale;
  bool toRedraw = false;
  if (myProperty != nullptr)
  {
    const QString& anId = myProperty->Id;
    const QString aParentId = myProperty->Parent != nullptr ? myProperty->Parent->Id : QString();
    aModel->CurrentPropertyId = anId;
    quorvane::handle<MeshData_ScalarProperty> aProp;
    bool toShowMaterials = true, toShowTextures = false;
    if (anId == DisplayModel::PropertyId(DisplayModel::PropertyType_None))
    {
      aModel->MapPropertyId = anId;
      toShowMaterials = false;
    }
    else if (anId == DisplayModel::PropertyId(DisplayModel::PropertyType_Material))
    {
      aModel->MapPropertyId = anId;
    }
    else if (anId == DisplayModel::PropertyId(DisplayModel::PropertyType_Texture))
    {
      aModel->MapPropertyId = anId;
      toShowTextures = true;
    }
    else if (aParentId == DisplayModel::PropertyId(DisplayModel::PropertyType_TextureMap))
    {
      toShowTextures = !aDoc.IsNull();
      if (!aDoc.IsNull())
        aProp = groupProperty(aDoc->TextureMapProperties(), aParentId, anId);
    }
    else if (aParentId == DisplayModel::PropertyId(DisplayModel::PropertyType_Nodal))
    {
      if (!aDoc.IsNull())
        aProp = groupProperty(aDoc->NodalProperties(), aParentId, anId);
    }
    else if (aParentId == DisplayModel::PropertyId(DisplayModel::PropertyType_Elemental))
    {
      if (!aDoc.IsNull())
        aProp = groupProperty(aDoc->ElementalProperties(), aParentId, anId);
    }

    if (!aProp.IsNull() && aProp->myMinValue <= aProp->myMaxValue)
    {
      aScale.Type = aProp->myName == "intensity" ? "grayscale" : "bgr";
      aScale.Min = aProp->myMinValue;
      aScale.Max = aProp->myMaxValue;
      aScale.IsInversed = aProp->myIsInversed;
      aScale.RangeFrom = aProp->myIsInversed ? 1.0 - aProp->myCSRangeTo : aProp->myCSRangeFrom;
      aScale.RangeTo = aProp->myIsInversed ? 1.0 - aProp->myCSRangeFrom : aProp->myCSRangeTo;
    }

    const bool toSwitchTextures = toShowTextures != aStyle.ToShowTextures() && !aDoc.IsNull() && aDoc->HasTextures();
    const bool isPropChanged = aProp != aStyle.DisplayedProperty();
    const bool isMaterialChanged = toShowMaterials != aStyle.ToShowMaterials();
    aStyle.SetDisplayedProperty(aProp);
    aStyle.SetShowMaterials(toShowMaterials);
    aStyle.SetShowTextures(toShowTextures);
    if (isPropChanged || isMaterialChanged || toSwitchTextures)
    {
      for (const quorvane::handle<CafShapePrs>& aPrs : shapePresentations(aCtx))
      {
        aPrs->UpdateTextureMap();
        if (isPropChanged || toSwitchTextures)
        {
          aPrs->SetToUpdate();
          aCtx.PendingUpdateAdd(aPrs, VelkUpdateFlags_Recompute | VelkUpdateFlags_Highlight);
        }
      }
      toRedraw = true;
    }
  }

  if (myMode != nullptr)
  {
    int aMode = DisplayModel::DisplayMode_Wireframe;
    for (int aModeIter = 0; aModeIter < DisplayModel::DisplayMode_NB; ++aModeIter)
    {
      if (DisplayModel::DisplayModeId(DisplayModel::DisplayMode(aModeIter)) == myMode->Id)
      {
        aMode = aModeIter;
        break;
      }
    }
    aModel->CurrentDisplayModeId = myMode->Id;
    if (aMode != aStyle.LastDisplayMode())
    {
      aStyle.SetLastDisplayMode(aMode);
      if (DisplayModel::IsShadingMode(DisplayModel::DisplayMode(aMode)))
        aModel->LastShadedDisplayMode = DisplayModel::DisplayMode(aMode);
      toRedraw = true;
    }

    const quorvane::handle<Graphic3d_AspectFillArea3d>& anAspect = aStyle.ShadingAspect()->Aspect();
    const bool hasMeshEdges = aStyle.IsMeshEdgesAvailable() && !aStyle.ToDisallowMeshEdges();
    const bool hasFlat = aStyle.IsFlatShadingAvailable() && !aStyle.ToDisallowFlatShading();
    const bool isPbrView = !aViewer->View().IsNull() && aViewer->View()->ShadingModel() == Graphic3d_TOSM_PBR;
    const Graphic3d_TypeOfShadingModel aFacet = isPbrView ? Graphic3d_TOSM_PBR_FACET : Graphic3d_TOSM_FACET;
    const bool isElemental = myProperty != nullptr && myProperty->Parent != nullptr
                          && myProperty->Parent->Id == DisplayModel::PropertyId(DisplayModel::PropertyType_Elemental);
    const Graphic3d_TypeOfShadingModel aByProperty = isElemental ? Graphic3d_TOSM_FACET : Graphic3d_TOSM_DEFAULT;

    ModeTarget aTarget;
    aTarget.KernelMode = aMode;
    aTarget.Shading = aByProperty;
    aTarget.EdgeAlpha = anAspect->EdgeColorRGBA().Alpha();
    aTarget.EdgeWidth = anAspect->EdgeWidth();
    // the driver draws mesh edges over the shaded presentation itself
    auto drawMeshEdges = [&aTarget](float theAlpha, float theWidth) {
      aTarget.KernelMode = CafShapePrs::DisplayMode_SmoothShaded;
      aTarget.ToDrawEdges = true;
      aTarget.EdgeAlpha = theAlpha;
      aTarget.EdgeWidth = theWidth;
    };
    switch (aMode)
    {
      case DisplayModel::DisplayMode_HollowMesh:
        if (hasMeshEdges)
        {
          drawMeshEdges(1.0f, aStyle.MeshEdgesWidth());
          aTarget.Interior = Aspect_IS_EMPTY;
        }
        break;
      case DisplayModel::DisplayMode_Shading:
        if (hasFlat)
        {
          aTarget.KernelMode = CafShapePrs::DisplayMode_SmoothShaded;
          aTarget.Shading = aFacet;
        }
        break;
      case DisplayModel::DisplayMode_MeshWireframe:
        if (hasMeshEdges)
          drawMeshEdges(1.0f, aStyle.MeshEdgesWidth());
        break;
      case DisplayModel::DisplayMode_Shrink:
        aTarget.Shading = hasFlat ? aFacet : aByProperty;
        if (hasMeshEdges)
          drawMeshEdges(0.0f, aStyle.MeshShrinkWidth());
        break;
      default:
        break;
    }

    if (anAspect->InteriorStyle() != aTarget.Interior || anAspect->ShadingModel() != aTarget.Shading
        || bool(anAspect->ToDrawEdges()) != aTarget.ToDrawEdges || anAspect->EdgeWidth() != float(aTarget.EdgeWidth)
        || anAspect->EdgeColorRGBA().Alpha() != aTarget.EdgeAlpha)
    {
      anAspect->SetInteriorStyle(aTarget.Interior);
      anAspect->SetShadingModel(aTarget.Shading);
      Quantity_ColorRGBA anEdgeColor = anAspect->EdgeColorRGBA();
      anEdgeColor.SetAlpha(aTarget.EdgeAlpha);
      anAspect->SetEdgeColor(anEdgeColor);
      anAspect->SetEdgeWidth(aTarget.EdgeWidth);
      anAspect->SetDrawEdges(aTarget.ToDrawEdges);
      anAspect->SetEdgeLineType(aTarget.ToDrawEdges ? Aspect_TOL_SOLID : Aspect_TOL_EMPTY);
      aCtx.UpdateAspects();
      toRedraw = true;
    }

    const int aCurrentMode = aCtx.DisplayMode();
    if (aTarget.KernelMode != aCurrentMode)
    {
      if (aCurrentMode != 0)
      {
        for (const quorvane::handle<CafShapePrs>& aPrs : shapePresentations(aCtx))
          aCtx.MainPrsMgr()->Erase(aPrs, aCurrentMode);
      }
      aCtx.SetDisplayMode(aTarget.KernelMode, false);
    }
  }

  if (aViewer->View().IsNull())
    return 0;
  App()->updatePrsCaps();
  aLock.unlock();
  App()->emitPropertyTypeChanged(aScale.Type, aScale.Min, aScale.Max, aScale.IsInversed, aScale.RangeFrom, aScale.RangeTo);
  if (toRedraw)
    App()->invalidateView();
  return 0;
}

int CmdDisplayMode::setDisplayMode()
{
  DisplayModel* aModel = App() != nullptr ? App()->ItemDisplayModel() : nullptr;
  if (aModel == nullptr)
    return 1;
  const DisplayModel::DisplayMode aMode =
    mySwitch == SwitchDispMode_Wireframe ? DisplayModel::DisplayMode_Wireframe : aModel->LastShadedDisplayMode;
  const QModelIndex aModeIndex = aModel->findIndex(DisplayModel::DisplayModeId(aMode), QModelIndex());
  if (!aModeIndex.isValid())
    return 1;
  aModel->CurrentDisplayModeId = DisplayModel::DisplayModeId(aMode);
  QModelIndexList aSelection;
  aSelection.append(aModeIndex);
  const QModelIndex aPropIndex = aModel->findIndex(aModel->CurrentPropertyId, QModelIndex());
  if (aPropIndex.isValid())
    aSelection.append(aPropIndex);
  App()->emitDisplayModesChanged(aSelection);
  return 0;
}
