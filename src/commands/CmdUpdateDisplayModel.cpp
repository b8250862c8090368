#include "CmdUpdateDisplayModel.h"

#include "CmdAppItem.h"

#include <DisplayModel.h>
#include <ZelDocument.h>

namespace
{
  //! The property names of theList, nodal and elemental ones with " [step:time]" when they have a step.
  QList<TCollection_AsciiString> entryNames(const ZelDocument::PropertyList& theList, bool theWithStep)
  {
    QList<TCollection_AsciiString> aNames;
    for (const quorvane::handle<MeshData_ScalarProperty>& aProp : theList)
    {
      TCollection_AsciiString aName = aProp.IsNull() ? TCollection_AsciiString() : aProp->myName;
      if (theWithStep && !aProp.IsNull() && aProp->myTimeStep >= 0)
        aName += TCollection_AsciiString(" [") + aProp->myTimeStep + ":" + TCollection_AsciiString(aProp->myTimeValue) + "]";
      aNames.append(aName);
    }
    return aNames;
  }
} // namespace

int CmdUpdateDisplayModel::perform()
{
  DisplayModel* aModel = App() != nullptr ? App()->ItemDisplayModel() : nullptr;
  if (aModel == nullptr)
    return 1;
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  aModel->resetPropertiesItem(!aDoc.IsNull() && aDoc->HasTextures());
  if (!aDoc.IsNull())
  {
    const struct
    {
      DisplayModel::PropertyType Type;
      const ZelDocument::PropertyList& List;
      bool WithStep;
    } THE_GROUPS[3] = {{DisplayModel::PropertyType_TextureMap, aDoc->TextureMapProperties(), false},
                       {DisplayModel::PropertyType_Nodal, aDoc->NodalProperties(), true},
                       {DisplayModel::PropertyType_Elemental, aDoc->ElementalProperties(), true}};
    for (const auto& aGroup : THE_GROUPS)
    {
      if (!aGroup.List.IsEmpty())
        aModel->appendPropertyGroup(DisplayModel::PropertyName(aGroup.Type), DisplayModel::PropertyId(aGroup.Type),
                                    entryNames(aGroup.List, aGroup.WithStep));
    }
  }
  aModel->resetRootItem();

  if (aModel->CurrentDisplayModeId.isEmpty())
    aModel->CurrentDisplayModeId = DisplayModel::DisplayModeId(DisplayModel::DisplayMode_SmoothShading);
  QModelIndexList aSelection;
  const QModelIndex aModeIndex = aModel->findIndex(aModel->CurrentDisplayModeId, QModelIndex());
  if (aModeIndex.isValid())
    aSelection.append(aModeIndex);

  const QString aTextureId = DisplayModel::PropertyId(DisplayModel::PropertyType_Texture);
  if (aModel->CurrentPropertyId.isEmpty())
    aModel->CurrentPropertyId = aTextureId;
  const QModelIndex aPropIndex = aModel->findIndex(aModel->CurrentPropertyId, QModelIndex());
  if (aPropIndex.isValid())
  {
    aSelection.append(aPropIndex);
  }
  else if (aModel->CurrentPropertyId.contains(DisplayModel::PropertyId(DisplayModel::PropertyType_Nodal))
           || aModel->CurrentPropertyId.contains(DisplayModel::PropertyId(DisplayModel::PropertyType_Elemental))
           || aModel->CurrentPropertyId.contains(DisplayModel::PropertyId(DisplayModel::PropertyType_TextureMap)))
  {
    const QModelIndex aTextureIndex = aModel->findIndex(aTextureId, QModelIndex());
    if (aTextureIndex.isValid())
    {
      aSelection.append(aTextureIndex);
      aModel->CurrentPropertyId = aTextureId;
    }
  }
  App()->emitDisplayModesChanged(aSelection);
  return 0;
}
