#include "ActionMaterialEditor.h"

#include <CmdAppItem.h>
#include <CmdFormat.h>
#include <CmdSetObjectColor.h>
#include <assimp/MaterialDeepHasher.h>
#include <MsgPrinter.h>
#include <TreeModel.h>
#include <VelkContext.h>
#include <VelkViewer.h>
#include <ZelDocument.h>
#include <ZelDocumentExplorer.h>

#include <Graphic3d_PBRMaterial.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_TreeNode.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace
{
  const int THE_USER_DEFINED = 25; // the kernel's user-defined material: never a real preset
  const int THE_NB_NAMED = 24;     // the named materials offered as presets: 0 to 23

  //! The sRGB encoding of one linear channel, as QML shows colours.
  float toSrgb(float theLinear)
  {
    return theLinear <= 0.0031308f ? 12.92f * theLinear : 1.055f * std::pow(theLinear, 0.41666666f) - 0.055f;
  }

  //! The name of a label in UTF-8; empty when it has none.
  QString labelName(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    if (theLabel.IsNull() || !theLabel.FindAttribute(TDataStd_Name::GetID(), aName))
      return QString();
    return QString::fromUtf8(TCollection_AsciiString(aName->Get()).ToCString());
  }

  QString shownName(const TDF_Label& theLabel)
  {
    const QString aName = labelName(theLabel);
    return aName.isEmpty() ? QString("<unnamed>") : aName;
  }

  QString logName(const TDF_Label& theLabel)
  {
    const QString aName = labelName(theLabel);
    return aName.isEmpty() ? QString("<unnamed>") : "'" + aName + "'";
  }

  //! Two colours within the kernel's colour tolerance.
  bool isSameColor(const Quantity_Color& theColor1, const Quantity_Color& theColor2)
  {
    const double anEps = Quantity_Color::Epsilon();
    const double aDr = double(theColor1.Red()) - double(theColor2.Red());
    const double aDg = double(theColor1.Green()) - double(theColor2.Green());
    const double aDb = double(theColor1.Blue()) - double(theColor2.Blue());
    return aDr * aDr + aDg * aDg + aDb * aDb <= anEps * anEps;
  }

  bool isSameTexture(const quorvane::handle<Image_Texture>& theTex1, const quorvane::handle<Image_Texture>& theTex2)
  {
    if (theTex1.IsNull() || theTex2.IsNull())
      return theTex1.IsNull() == theTex2.IsNull();
    return theTex1->TextureId() == theTex2->TextureId();
  }

  //! theColor tinted by theRgb over theRed channel by channel, each channel at
  //! most 1; a preset without red is left as it is.
  Quantity_Color tinted(const Quantity_Color& theColor, const Quantity_Color& theRgb, double theRed)
  {
    if (theRed <= 0.0)
      return theColor;
    const auto aChannel = [&](double theValue, double theTint) { return std::min(1.0, theValue * theTint / theRed); };
    return Quantity_Color(aChannel(theColor.Red(), theRgb.Red()), aChannel(theColor.Green(), theRgb.Green()),
                          aChannel(theColor.Blue(), theRgb.Blue()), Quantity_TOC_RGB);
  }

  const char* const THE_ALPHA_MODES[] = {"Auto", "Opaque", "Mask", "Blend"};
} // namespace

int ActionMaterialEditor::VisMatHasher::HashCode(const quorvane::handle<XCAFDoc_VisMaterial>& theMat, int theUpper)
{
  const Quantity_ColorRGBA aColor = theMat->BaseColor();
  const unsigned int aPacked = (unsigned int)(aColor.GetRGB().Red() * 255.0f)
                               + ((unsigned int)(aColor.GetRGB().Green() * 255.0f) << 8)
                               + ((unsigned int)(aColor.GetRGB().Blue() * 255.0f) << 16)
                               + ((unsigned int)(aColor.Alpha() * 255.0f) << 24);
  return int((aPacked & 0x7fffffffu) % (unsigned int)std::max(theUpper, 1)) + 1;
}

bool ActionMaterialEditor::VisMatHasher::IsEqual(const quorvane::handle<XCAFDoc_VisMaterial>& theMat1,
                                                 const quorvane::handle<XCAFDoc_VisMaterial>& theMat2)
{
  if (theMat1 == theMat2)
    return true;
  return theMat1->IsDoubleSided() == theMat2->IsDoubleSided() && theMat1->AlphaCutOff() == theMat2->AlphaCutOff()
         && theMat1->AlphaMode() == theMat2->AlphaMode()
         && MaterialDeepHasher::AreDeepEqual(theMat1->PbrMaterial(), theMat2->PbrMaterial())
         && MaterialDeepHasher::AreDeepEqual(theMat1->CommonMaterial(), theMat2->CommonMaterial());
}

ActionMaterialEditor::ActionMaterialEditor(QQuickItem* theParent)
: ActionBase(theParent),
  myActiveColor(Quantity_Color(Quantity_NOC_YELLOW), 1.0f)
{
  initPresets();
}

CmdAppItem* ActionMaterialEditor::appItem() const
{
  CmdAppItem* anApp = dynamic_cast<CmdAppItem*>(zelvora());
  return anApp != nullptr && anApp->ItemViewer() != nullptr && !anApp->ItemDocument().IsNull()
             && !anApp->ItemDocument()->Document().IsNull()
           ? anApp
           : nullptr;
}

QColor ActionMaterialEditor::ToQColor(const Quantity_Color& theColor)
{
  return QColor::fromRgbF(toSrgb(float(theColor.Red())), toSrgb(float(theColor.Green())), toSrgb(float(theColor.Blue())),
                          1.0);
}

Quantity_Color ActionMaterialEditor::FromQColor(const QColor& theColor)
{
  return Quantity_Color(theColor.redF(), theColor.greenF(), theColor.blueF(), Quantity_TOC_sRGB);
}

QString ActionMaterialEditor::SwatchText(const Quantity_Color& theColor)
{
  const auto aByte = [](double theLinear) { return int(toSrgb(float(theLinear)) * 255.0f + 0.5f); };
  return QString::asprintf("#%02X%02X%02X", aByte(theColor.Red()), aByte(theColor.Green()), aByte(theColor.Blue()));
}

// ---- presets

void ActionMaterialEditor::addPreset(const Graphic3d_MaterialAspect& theAspect, const TCollection_AsciiString& theName)
{
  myPresetAspects.Append(theAspect);
  const QString aName = QString::fromUtf8(theName.ToCString());
  QString aShown;
  if (aName == "<no preset>")
    aShown = "<" + tr("no preset") + ">";
  else
  {
    const QString aWord = aName == "Plastified" ? QString("Plastic")
                          : aName == "Plastered" ? QString("Plaster")
                          : aName == "Satined"   ? QString("Satin")
                                                 : aName;
    aShown = QCoreApplication::translate("OptionListModelVisualization", aWord.toUtf8().constData());
  }
  myPresets.append(aShown);
}

void ActionMaterialEditor::initPresets()
{
  myPresetAspects.Clear();
  myPresets.clear();
  addPreset(Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial(THE_USER_DEFINED)), "<no preset>");
  for (const Graphic3d_TypeOfMaterial aType : {Graphic3d_MATERIAL_PHYSIC, Graphic3d_MATERIAL_ASPECT})
  {
    if (aType == Graphic3d_MATERIAL_ASPECT)
      addPreset(Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial(THE_USER_DEFINED)), " --- ");
    for (int aRank = 0; aRank < THE_NB_NAMED; ++aRank)
    {
      const Graphic3d_MaterialAspect anAspect{Graphic3d_NameOfMaterial(aRank)};
      if (anAspect.MaterialType() == aType)
        addPreset(anAspect, anAspect.MaterialName());
    }
  }
}

int ActionMaterialEditor::findPresetForActiveMaterial() const
{
  if (myActiveMaterial.IsNull() || myActiveMaterial->IsEmpty())
    return 0;
  const XCAFDoc_VisMaterialPBR& aPbr = myActiveMaterial->PbrMaterial();
  const XCAFDoc_VisMaterialCommon& aCommon = myActiveMaterial->CommonMaterial();
  if ((aPbr.IsDefined && (!aPbr.BaseColorTexture.IsNull() || !aPbr.MetallicRoughnessTexture.IsNull()))
      || (aCommon.IsDefined && !aCommon.DiffuseTexture.IsNull()))
    return 0;
  const float anEpsF = 1.1920929e-7f;
  const float anEpsC = float(Quantity_Color::Epsilon());
  float aBest = 3.4028235e38f;
  int aResult = 0;
  for (int aRow = 0; aRow < myPresetAspects.Length(); ++aRow)
  {
    const Graphic3d_MaterialAspect& anAspect = myPresetAspects.Value(aRow);
    if (int(anAspect.Name()) == THE_USER_DEFINED)
      continue;
    const bool isPhysic = anAspect.MaterialType() == Graphic3d_MATERIAL_PHYSIC;
    if (aPbr.IsDefined)
    {
      const Graphic3d_PBRMaterial& aPreset = anAspect.PBRMaterial();
      const float anAlphaDiff = std::abs(aPreset.Alpha() - aPbr.BaseColor.Alpha());
      if (isPhysic && (!isSameColor(aPreset.Color().GetRGB(), aPbr.BaseColor.GetRGB()) || anAlphaDiff > anEpsC))
        continue;
      const Graphic3d_Vec3 anEmission = aPreset.Emission();
      const float anEmissionDiff = std::max(std::abs(anEmission.x() - aPbr.EmissiveFactor.x()),
                                            std::max(std::abs(anEmission.y() - aPbr.EmissiveFactor.y()),
                                                     std::abs(anEmission.z() - aPbr.EmissiveFactor.z())));
      if (std::abs(aPreset.Metallic() - aPbr.Metallic) > anEpsF || anAlphaDiff > anEpsF || anEmissionDiff > anEpsF)
        continue;
      const float aDistance = std::abs(aPreset.NormalizedRoughness() - aPbr.Roughness);
      if (aDistance < aBest)
      {
        aBest = aDistance;
        aResult = aRow;
      }
      continue;
    }
    if (!isSameColor(anAspect.SpecularColor(), aCommon.SpecularColor)
        || std::abs(anAspect.Transparency() - aCommon.Transparency) > anEpsF
        || std::abs(anAspect.Shininess() - aCommon.Shininess) > anEpsF)
      continue;
    if (isPhysic)
    {
      if (isSameColor(anAspect.DiffuseColor(), aCommon.DiffuseColor)
          && isSameColor(anAspect.AmbientColor(), aCommon.AmbientColor)
          && isSameColor(anAspect.EmissiveColor(), aCommon.EmissiveColor))
        return aRow;
      continue;
    }
    const double aRed = anAspect.DiffuseColor().Red();
    if (isSameColor(tinted(anAspect.AmbientColor(), aCommon.DiffuseColor, aRed), aCommon.AmbientColor)
        && isSameColor(tinted(anAspect.EmissiveColor(), aCommon.DiffuseColor, aRed), aCommon.EmissiveColor))
      return aRow;
  }
  return aResult;
}

// ---- rows, selection, active row

void ActionMaterialEditor::initData()
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  QMutexLocker aLock(&anApp->ItemMutex());
  myMaterialLabels.Clear();
  myDocMaterials.Clear();
  myMaterials.clear();
  myMaterials.append("<no material>");
  myMaterialLabels.Append(TDF_Label());
  const TDF_Label aMain = anApp->ItemDocument()->Document()->Main();
  const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aMain);
  const quorvane::handle<XCAFDoc_VisMaterialTool> aMaterials = XCAFDoc_DocumentTool::VisMaterialTool(aMain);
  TDF_LabelSequence aLabels, aMatLabels;
  aColors->GetColors(aLabels);
  aMaterials->GetMaterials(aMatLabels);
  aLabels.Append(aMatLabels);
  int aRow = 1;
  for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next(), ++aRow)
  {
    const TDF_Label& aLabel = anIter.Value();
    myMaterialLabels.Append(aLabel);
    const QString aName = shownName(aLabel);
    Quantity_ColorRGBA aColor;
    if (const quorvane::handle<XCAFDoc_VisMaterial> aMat = XCAFDoc_VisMaterialTool::GetMaterial(aLabel))
    {
      myDocMaterials.Add(aMat);
      myMaterials.append((aMat->HasPbrMaterial() ? "pbr" : "phong") + QString::number(aRow) + ": " + aName);
    }
    else if (aColors->GetColor(aLabel, aColor))
      myMaterials.append("rgb" + QString::number(aRow) + ": " + aName.left(1).toUpper() + aName.mid(1).toLower());
    else
      myMaterials.append(aName);
  }
  Q_EMIT materialsChanged();
  onSelectionChanged();
}

void ActionMaterialEditor::onOpenedFileChanged()
{
  if (getStatus() == ActionInfo::Activated)
    initData();
}

void ActionMaterialEditor::onSelectionChanged()
{
  if (getStatus() != ActionInfo::Activated)
    return;
  myUsedLabels.Clear();
  myUsedMaterials.clear();
  CmdAppItem* anApp = appItem();
  NCollection_Sequence<TDF_Label> aSelected;
  if (anApp != nullptr && anApp->ItemTreeModel() != nullptr)
  {
    const quorvane::handle<TDocStd_Document>& aDoc = anApp->ItemDocument()->Document();
    for (const QModelIndex& anIndex : anApp->ItemTreeModel()->selectedTreeItems())
    {
      const QString anEntry = anIndex.data(TreeModel::Role_Entry).toString();
      TDF_Label aLabel;
      TDF_Tool::Label(aDoc->GetData(), TCollection_AsciiString(anEntry.toUtf8().constData()), aLabel, Standard_False);
      if (!aLabel.IsNull())
        aSelected.Append(aLabel);
    }
    myIsEmptySelection = aSelected.IsEmpty();
    if (!aSelected.IsEmpty())
    {
      const auto addUsed = [this](const TDF_Label& theLabel) {
        TDF_Label aRef;
        if (XCAFDoc_VisMaterialTool::GetShapeMaterial(theLabel, aRef))
          myUsedLabels.Add(aRef);
        for (const XCAFDoc_ColorType aType : {XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv})
        {
          if (XCAFDoc_ColorTool::GetColor(theLabel, aType, aRef))
            myUsedLabels.Add(aRef);
        }
      };
      for (ZelDocumentExplorer anExp(aDoc, aSelected, ZelDocumentExplorer::NoStyle); anExp.More(); anExp.Next())
      {
        const ZelDocumentNode& aNode = anExp.Current();
        addUsed(aNode.RefLabel);
        if (aNode.Label != aNode.RefLabel)
          addUsed(aNode.Label);
        TDF_LabelSequence aSubShapes;
        XCAFDoc_ShapeTool::GetSubShapes(aNode.RefLabel, aSubShapes);
        for (TDF_LabelSequence::Iterator aSubIter(aSubShapes); aSubIter.More(); aSubIter.Next())
          addUsed(aSubIter.Value());
      }
      const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aDoc->Main());
      for (int anIndex = 1; anIndex <= myUsedLabels.Extent(); ++anIndex)
      {
        Quantity_ColorRGBA aColor(Quantity_Color(Quantity_NOC_WHITE), 1.0f);
        if (const quorvane::handle<XCAFDoc_VisMaterial> aMat = XCAFDoc_VisMaterialTool::GetMaterial(myUsedLabels(anIndex)))
          aColor = aMat->BaseColor();
        else
          aColors->GetColor(myUsedLabels(anIndex), aColor);
        myUsedMaterials.append(SwatchText(aColor.GetRGB()));
      }
    }
  }
  else
    myIsEmptySelection = true;
  Q_EMIT usedMaterialsChanged();
  setActiveMaterial(myUsedLabels.IsEmpty() ? 0 : rowOf(myUsedLabels(1)), true);
}

int ActionMaterialEditor::rowOf(const TDF_Label& theLabel) const
{
  for (int aRow = 0; aRow < myMaterialLabels.Length(); ++aRow)
  {
    if (!theLabel.IsNull() && myMaterialLabels.Value(aRow) == theLabel)
      return aRow;
  }
  return -1;
}

TDF_Label ActionMaterialEditor::activeLabel() const
{
  return myActiveRow >= 0 && myActiveRow < myMaterialLabels.Length() ? myMaterialLabels.Value(myActiveRow) : TDF_Label();
}

void ActionMaterialEditor::setActiveMaterial(int theValue, bool theIsForced)
{
  if (theValue == myActiveRow && !theIsForced)
    return;
  myActiveRow = theValue;
  myActiveName.clear();
  myActiveInUsed = -1;
  myActiveColor = Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_WHITE), 1.0f);
  myActiveMaterial.Nullify();
  const TDF_Label aLabel = activeLabel();
  if (!aLabel.IsNull())
  {
    myActiveName = shownName(aLabel);
    if (const quorvane::handle<XCAFDoc_VisMaterial> aMat = XCAFDoc_VisMaterialTool::GetMaterial(aLabel))
    {
      myActiveMaterial = aMat;
      myActiveColor = aMat->BaseColor();
    }
    else if (CmdAppItem* anApp = appItem())
      XCAFDoc_DocumentTool::ColorTool(anApp->ItemDocument()->Document()->Main())->GetColor(aLabel, myActiveColor);
    myActiveInUsed = myUsedLabels.FindIndex(aLabel) - 1;
  }
  Q_EMIT activeMaterialChanged();
}

void ActionMaterialEditor::setActiveUsedMaterial(int theIndex)
{
  if (theIndex < 0 || theIndex >= myUsedLabels.Extent())
    return;
  const int aRow = rowOf(myUsedLabels(theIndex + 1));
  if (aRow >= 0)
    setActiveMaterial(aRow, false);
}

void ActionMaterialEditor::resetData()
{
  myMaterialLabels.Clear();
  myDocMaterials.Clear();
  myMaterials.clear();
  myActiveRow = 0;
  myActiveInUsed = -1;
  myActiveName.clear();
  myActiveColor = Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_WHITE), 1.0f);
  myActiveMaterial.Nullify();
  myUsedLabels.Clear();
  myUsedMaterials.clear();
  ActionBase::resetData();
}

void ActionMaterialEditor::cancel()
{
  resetData();
  endTool();
}

void ActionMaterialEditor::initConnections()
{
  CmdAppItem* anApp = dynamic_cast<CmdAppItem*>(zelvora());
  if (anApp == nullptr)
    return;
  connect(zelvora(), SIGNAL(openedFileChanged()), this, SLOT(onOpenedFileChanged()));
  if (anApp->ItemTreeModel() != nullptr)
    connect(anApp->ItemTreeModel(), &TreeModel::changedSelectedIndexes, this, &ActionMaterialEditor::onSelectionChanged);
}

void ActionMaterialEditor::closeConnections()
{
  CmdAppItem* anApp = dynamic_cast<CmdAppItem*>(zelvora());
  if (anApp == nullptr)
    return;
  disconnect(zelvora(), SIGNAL(openedFileChanged()), this, SLOT(onOpenedFileChanged()));
  if (anApp->ItemTreeModel() != nullptr)
    disconnect(anApp->ItemTreeModel(), &TreeModel::changedSelectedIndexes, this, &ActionMaterialEditor::onSelectionChanged);
}

// ---- reading the active entry

QString ActionMaterialEditor::getActiveMaterialOcaf() const
{
  const TDF_Label aLabel = activeLabel();
  return aLabel.IsNull() ? QString() : QString::fromUtf8(TDF_Tool::Entry(aLabel).ToCString());
}

QString ActionMaterialEditor::getActiveMaterialLogName() const
{
  return logName(activeLabel());
}

int ActionMaterialEditor::getWorkflow() const
{
  if (myActiveMaterial.IsNull())
    return 0;
  const bool hasCommon = myActiveMaterial->HasCommonMaterial();
  if (myActiveMaterial->HasPbrMaterial())
    return hasCommon ? 3 : 1;
  return hasCommon ? 2 : 0;
}

QColor ActionMaterialEditor::getColor() const
{
  return ToQColor((myActiveMaterial.IsNull() ? myActiveColor : myActiveMaterial->BaseColor()).GetRGB());
}

float ActionMaterialEditor::getTransparency() const
{
  return 1.0f - (myActiveMaterial.IsNull() ? myActiveColor : myActiveMaterial->BaseColor()).Alpha();
}

int ActionMaterialEditor::getDoubleSided() const
{
  return myActiveMaterial.IsNull() || myActiveMaterial->IsDoubleSided() ? 1 : 0;
}

int ActionMaterialEditor::getAlphaMode() const
{
  return myActiveMaterial.IsNull() ? 0 : int(myActiveMaterial->AlphaMode()) + 1;
}

float ActionMaterialEditor::getAlphaCutOff() const
{
  return myActiveMaterial.IsNull() ? 0.5f : myActiveMaterial->AlphaCutOff();
}

XCAFDoc_VisMaterialPBR ActionMaterialEditor::pbrView() const
{
  if (!myActiveMaterial.IsNull())
    return myActiveMaterial->ConvertToPbrMaterial();
  XCAFDoc_VisMaterialPBR aPbr;
  aPbr.BaseColor = myActiveColor;
  return aPbr;
}

XCAFDoc_VisMaterialCommon ActionMaterialEditor::commonView() const
{
  if (!myActiveMaterial.IsNull())
    return myActiveMaterial->ConvertToCommonMaterial();
  XCAFDoc_VisMaterialCommon aCommon;
  aCommon.DiffuseColor = myActiveColor.GetRGB();
  aCommon.Transparency = 1.0f - myActiveColor.Alpha();
  return aCommon;
}

QColor ActionMaterialEditor::getPbrBaseColor() const
{
  return ToQColor(pbrView().BaseColor.GetRGB());
}

float ActionMaterialEditor::getPbrTransparency() const
{
  return 1.0f - pbrView().BaseColor.Alpha();
}

QColor ActionMaterialEditor::getPbrEmission() const
{
  const Graphic3d_Vec3 anEmission = pbrView().EmissiveFactor;
  return ToQColor(Quantity_Color(std::min(anEmission.x(), 1.0f), std::min(anEmission.y(), 1.0f),
                                 std::min(anEmission.z(), 1.0f), Quantity_TOC_RGB));
}

QString ActionMaterialEditor::getTexturePath(const quorvane::handle<Image_Texture>& theTexture)
{
  if (theTexture.IsNull())
    return QString();
  TCollection_AsciiString aPath = theTexture->FilePath();
  TCollection_AsciiString aFormat;
  if (!aPath.IsEmpty())
  {
    if (theTexture->FileOffset() >= 0)
    {
      aPath += TCollection_AsciiString(QString::asprintf(";%lld,%lld", (long long)theTexture->FileOffset(),
                                                         (long long)theTexture->FileLength())
                                         .toUtf8()
                                         .constData());
      aFormat = theTexture->ProbeImageFileFormat();
    }
  }
  else
  {
    aPath = theTexture->TextureId();
    aFormat = theTexture->ProbeImageFileFormat();
  }
  if (!aFormat.IsEmpty())
    aPath += TCollection_AsciiString(";") + aFormat;
  return QString::fromUtf8(aPath.ToCString());
}

QString ActionMaterialEditor::getTexturePathLog(const QString& thePath) const
{
  return thePath.isEmpty() ? "<" + tr("none") + ">" : thePath;
}

// ---- edits

void ActionMaterialEditor::toast(const char* theText, const QString& theArg) const
{
  MsgPrinter::SendToast(tr(theText).arg(theArg, getActiveMaterialLogName()), true);
}

void ActionMaterialEditor::setPbrMaterial(const XCAFDoc_VisMaterialPBR& theMaterial)
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  QMutexLocker aLock(&anApp->ItemMutex());
  if (!myActiveMaterial.IsNull())
    myActiveMaterial->SetPbrMaterial(theMaterial);
  if (!anApp->ItemViewer()->Context().IsNull())
    anApp->ItemViewer()->Context()->UpdateTextureMap();
  anApp->invalidateView();
}

void ActionMaterialEditor::setCommonMaterial(const XCAFDoc_VisMaterialCommon& theMaterial)
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  QMutexLocker aLock(&anApp->ItemMutex());
  if (!myActiveMaterial.IsNull())
    myActiveMaterial->SetCommonMaterial(theMaterial);
  if (!anApp->ItemViewer()->Context().IsNull())
    anApp->ItemViewer()->Context()->UpdateTextureMap();
  anApp->invalidateView();
}

void ActionMaterialEditor::setDoubleSided(int theIndex)
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr || myActiveMaterial.IsNull() || (theIndex == 1) == bool(myActiveMaterial->IsDoubleSided()))
    return;
  {
    QMutexLocker aLock(&anApp->ItemMutex());
    myActiveMaterial->SetDoubleSided(theIndex == 1);
    anApp->ItemViewer()->Context()->UpdateAspects();
    anApp->invalidateView();
  }
  Q_EMIT activeMaterialChanged();
  MsgPrinter::SendToast(theIndex == 1 ? tr("Double sided shading has been set to material %1").arg(getActiveMaterialLogName())
                                      : tr("Single sided shading has been set to material %1").arg(getActiveMaterialLogName()),
                        true);
}

void ActionMaterialEditor::setAlphaMode(int theIndex)
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr || myActiveMaterial.IsNull() || theIndex - 1 == int(myActiveMaterial->AlphaMode()))
    return;
  {
    QMutexLocker aLock(&anApp->ItemMutex());
    myActiveMaterial->SetAlphaMode(Graphic3d_AlphaMode(theIndex - 1), 0.5f);
    anApp->ItemViewer()->Context()->UpdateAspects();
    anApp->invalidateView();
  }
  Q_EMIT activeMaterialChanged();
  toast(QT_TR_NOOP("Alpha mode %1 has been set to material %2"),
        theIndex >= 0 && theIndex < 4 ? QString(THE_ALPHA_MODES[theIndex]) : QString());
}

void ActionMaterialEditor::setAlphaCutOff(float theValue)
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr || myActiveMaterial.IsNull() || theValue == myActiveMaterial->AlphaCutOff())
    return;
  {
    QMutexLocker aLock(&anApp->ItemMutex());
    myActiveMaterial->SetAlphaMode(myActiveMaterial->AlphaMode(), theValue);
    anApp->ItemViewer()->Context()->UpdateAspects();
    anApp->invalidateView();
  }
  Q_EMIT activeMaterialChanged();
  toast(QT_TR_NOOP("Alpha cutoff %1 has been set to material %2"), CmdFormat::Float(theValue));
}

bool ActionMaterialEditor::replaceColor(const Quantity_ColorRGBA& theColor)
{
  CmdAppItem* anApp = appItem();
  const TDF_Label anOld = activeLabel();
  if (anApp == nullptr || anOld.IsNull())
    return false;
  QMutexLocker aLock(&anApp->ItemMutex());
  const TDF_Label aNew = XCAFDoc_DocumentTool::ColorTool(anApp->ItemDocument()->Document()->Main())->AddColor(theColor);
  if (aNew == anOld)
    return false;
  NCollection_IndexedDataMap<TDF_Label, TDF_Label, TDF_LabelMapHasher> aMap;
  aMap.Add(anOld, aNew);
  CmdSetObjectColor::ReplaceMaterials(anApp->ItemDocument(), anApp->ItemViewer()->Context(), aMap);
  anOld.ForgetAllAttributes(Standard_True);
  anApp->invalidateView();
  initData();
  return true;
}

void ActionMaterialEditor::setColor(QColor theColor)
{
  const Quantity_Color aRgb = FromQColor(theColor);
  const bool isSame = aRgb.Red() == myActiveColor.GetRGB().Red() && aRgb.Green() == myActiveColor.GetRGB().Green()
                      && aRgb.Blue() == myActiveColor.GetRGB().Blue();
  myActiveColor.SetRGB(aRgb);
  if (!myActiveMaterial.IsNull())
  {
    if (myActiveMaterial->HasPbrMaterial() && myActiveMaterial->PbrMaterial().BaseColor.GetRGB() != aRgb)
    {
      XCAFDoc_VisMaterialPBR aPbr = myActiveMaterial->PbrMaterial();
      aPbr.BaseColor.SetRGB(aRgb);
      setPbrMaterial(aPbr);
    }
    if (myActiveMaterial->HasCommonMaterial() && myActiveMaterial->CommonMaterial().DiffuseColor != aRgb)
    {
      XCAFDoc_VisMaterialCommon aCommon = myActiveMaterial->CommonMaterial();
      aCommon.DiffuseColor = aRgb;
      aCommon.AmbientColor = Quantity_Color(aRgb.Red() * 0.25, aRgb.Green() * 0.25, aRgb.Blue() * 0.25, Quantity_TOC_RGB);
      setCommonMaterial(aCommon);
    }
    toast(QT_TR_NOOP("Color %1 has been set to material %2"),
          appItem() != nullptr ? appItem()->FormatRGBA(Quantity_ColorRGBA(aRgb, 1.0f)) : QString());
    Q_EMIT activeMaterialChanged();
    return;
  }
  if (isSame || activeLabel().IsNull())
    return;
  if (replaceColor(myActiveColor))
    setActiveMaterial(rowOf(XCAFDoc_DocumentTool::ColorTool(appItem()->ItemDocument()->Document()->Main())
                              ->AddColor(myActiveColor)),
                      true);
}

void ActionMaterialEditor::setTransparency(float theValue)
{
  const float anAlpha = 1.0f - theValue;
  if (!myActiveMaterial.IsNull())
  {
    if (theValue > 0.0f && myActiveMaterial->AlphaMode() == Graphic3d_AlphaMode_Opaque)
      myActiveMaterial->SetAlphaMode(Graphic3d_AlphaMode_BlendAuto, 0.5f);
    if (myActiveMaterial->HasPbrMaterial() && myActiveMaterial->PbrMaterial().BaseColor.Alpha() != anAlpha)
    {
      XCAFDoc_VisMaterialPBR aPbr = myActiveMaterial->PbrMaterial();
      aPbr.BaseColor.SetAlpha(anAlpha);
      setPbrMaterial(aPbr);
    }
    if (myActiveMaterial->HasCommonMaterial() && myActiveMaterial->CommonMaterial().Transparency != theValue)
    {
      XCAFDoc_VisMaterialCommon aCommon = myActiveMaterial->CommonMaterial();
      aCommon.Transparency = theValue;
      setCommonMaterial(aCommon);
    }
    toast(QT_TR_NOOP("Transparency %1 has been set to material %2"), CmdFormat::Float(theValue));
  }
  else if (myActiveRow >= 1 && !activeLabel().IsNull() && anAlpha != myActiveColor.Alpha())
  {
    if (!replaceColor(Quantity_ColorRGBA(myActiveColor.GetRGB(), anAlpha)))
      return;
  }
  Q_EMIT activeMaterialChanged();
}

namespace
{
  //! The setter of one field of a part: nothing without the part or for an
  //! unchanged value, else the part applied with the field changed.
  template <class Part, class Value>
  bool changePart(const quorvane::handle<XCAFDoc_VisMaterial>& theMat, bool theIsPbr, Value Part::*theField,
                  const Value& theValue, Part& theChanged)
  {
    if (theMat.IsNull())
      return false;
    if (theIsPbr ? !theMat->HasPbrMaterial() : !theMat->HasCommonMaterial())
      return false;
    if (theChanged.*theField == theValue)
      return false;
    theChanged.*theField = theValue;
    return true;
  }
} // namespace

#define ZEL_PBR_SETTER(theName, theField, theValueExpr, theMessage, theArg)                                           \
  void ActionMaterialEditor::theName                                                                                \
  {                                                                                                                 \
    if (myActiveMaterial.IsNull() || !myActiveMaterial->HasPbrMaterial())                                           \
      return;                                                                                                       \
    XCAFDoc_VisMaterialPBR aPbr = myActiveMaterial->PbrMaterial();                                                  \
    if (!changePart(myActiveMaterial, true, &XCAFDoc_VisMaterialPBR::theField, theValueExpr, aPbr))                 \
      return;                                                                                                       \
    setPbrMaterial(aPbr);                                                                                           \
    Q_EMIT activeMaterialChanged();                                                                                 \
    toast(theMessage, theArg);                                                                                      \
  }

#define ZEL_COMMON_SETTER(theName, theField, theValueExpr, theMessage, theArg)                                        \
  void ActionMaterialEditor::theName                                                                                \
  {                                                                                                                 \
    if (myActiveMaterial.IsNull() || !myActiveMaterial->HasCommonMaterial())                                        \
      return;                                                                                                       \
    XCAFDoc_VisMaterialCommon aCommon = myActiveMaterial->CommonMaterial();                                         \
    if (!changePart(myActiveMaterial, false, &XCAFDoc_VisMaterialCommon::theField, theValueExpr, aCommon))          \
      return;                                                                                                       \
    setCommonMaterial(aCommon);                                                                                     \
    Q_EMIT activeMaterialChanged();                                                                                 \
    toast(theMessage, theArg);                                                                                      \
  }

namespace
{
  QString rgbaText(CmdAppItem* theApp, const Quantity_Color& theColor)
  {
    return theApp != nullptr ? theApp->FormatRGBA(Quantity_ColorRGBA(theColor, 1.0f)) : QString();
  }

  Quantity_ColorRGBA withRgb(const Quantity_ColorRGBA& theColor, const Quantity_Color& theRgb)
  {
    return Quantity_ColorRGBA(theRgb, theColor.Alpha());
  }

  Quantity_ColorRGBA withAlpha(const Quantity_ColorRGBA& theColor, float theAlpha)
  {
    return Quantity_ColorRGBA(theColor.GetRGB(), theAlpha);
  }

  Graphic3d_Vec3 vec3(const Quantity_Color& theColor)
  {
    return Graphic3d_Vec3(float(theColor.Red()), float(theColor.Green()), float(theColor.Blue()));
  }
} // namespace

ZEL_PBR_SETTER(setPbrBaseColor(QColor theColor), BaseColor,
               withRgb(myActiveMaterial->PbrMaterial().BaseColor, FromQColor(theColor)),
               QT_TR_NOOP("Base color %1 has been set to material %2"), rgbaText(appItem(), FromQColor(theColor)))
ZEL_PBR_SETTER(setPbrEmission(QColor theColor), EmissiveFactor, vec3(FromQColor(theColor)),
               QT_TR_NOOP("Emission %1 has been set to material %2"), rgbaText(appItem(), FromQColor(theColor)))
ZEL_PBR_SETTER(setPbrTransparency(float theValue), BaseColor,
               withAlpha(myActiveMaterial->PbrMaterial().BaseColor, 1.0f - theValue),
               QT_TR_NOOP("Transparency %1 has been set to material %2"), CmdFormat::Float(theValue))
ZEL_PBR_SETTER(setPbrMetallic(float theValue), Metallic, theValue, QT_TR_NOOP("Metallic %1 has been set to material %2"),
               CmdFormat::Float(theValue))
ZEL_PBR_SETTER(setPbrRoughness(float theValue), Roughness, theValue,
               QT_TR_NOOP("Roughness %1 has been set to material %2"), CmdFormat::Float(theValue))
ZEL_PBR_SETTER(setPbrRefractionIndex(float theValue), RefractionIndex, theValue,
               QT_TR_NOOP("Refraction index %1 has been set to material %2"), CmdFormat::Float(theValue))
ZEL_COMMON_SETTER(setCommonAmbientColor(QColor theColor), AmbientColor, FromQColor(theColor),
                  QT_TR_NOOP("Ambient color %1 has been set to material %2"), rgbaText(appItem(), FromQColor(theColor)))
ZEL_COMMON_SETTER(setCommonDiffuseColor(QColor theColor), DiffuseColor, FromQColor(theColor),
                  QT_TR_NOOP("Diffuse color %1 has been set to material %2"), rgbaText(appItem(), FromQColor(theColor)))
ZEL_COMMON_SETTER(setCommonSpecularColor(QColor theColor), SpecularColor, FromQColor(theColor),
                  QT_TR_NOOP("Specular color %1 has been set to material %2"), rgbaText(appItem(), FromQColor(theColor)))
ZEL_COMMON_SETTER(setCommonEmissiveColor(QColor theColor), EmissiveColor, FromQColor(theColor),
                  QT_TR_NOOP("Emissive color %1 has been set to material %2"), rgbaText(appItem(), FromQColor(theColor)))
ZEL_COMMON_SETTER(setCommonTransparency(float theValue), Transparency, theValue,
                  QT_TR_NOOP("Transparency %1 has been set to material %2"), CmdFormat::Float(theValue))
ZEL_COMMON_SETTER(setCommonShininess(float theValue), Shininess, theValue,
                  QT_TR_NOOP("Shininess %1 has been set to material %2"), CmdFormat::Float(theValue))

#undef ZEL_PBR_SETTER
#undef ZEL_COMMON_SETTER

void ActionMaterialEditor::setTexture(bool theIsPbr, int theSlot, const QString& thePath, const char* theMessage)
{
  if (myActiveMaterial.IsNull() || (theIsPbr ? !myActiveMaterial->HasPbrMaterial() : !myActiveMaterial->HasCommonMaterial()))
    return;
  // the path is kept as given: a file that cannot be read is the view's to report
  const quorvane::handle<Image_Texture> aTexture =
    thePath.isEmpty() ? quorvane::handle<Image_Texture>() : new Image_Texture(TCollection_AsciiString(thePath.toUtf8().constData()));
  XCAFDoc_VisMaterialPBR aPbr = myActiveMaterial->PbrMaterial();
  XCAFDoc_VisMaterialCommon aCommon = myActiveMaterial->CommonMaterial();
  quorvane::handle<Image_Texture>* const THE_SLOTS[] = {&aPbr.BaseColorTexture, &aPbr.MetallicRoughnessTexture,
                                                        &aPbr.EmissiveTexture, &aPbr.NormalTexture,
                                                        &aPbr.OcclusionTexture, &aCommon.DiffuseTexture};
  quorvane::handle<Image_Texture>& aSlot = *THE_SLOTS[theSlot];
  if (isSameTexture(aSlot, aTexture))
    return;
  aSlot = aTexture;
  if (theIsPbr)
  {
    if (theSlot == 2)
      aPbr.EmissiveFactor = aTexture.IsNull() ? Graphic3d_Vec3(0.0f) : Graphic3d_Vec3(1.0f);
    setPbrMaterial(aPbr);
  }
  else
    setCommonMaterial(aCommon);
  Q_EMIT activeMaterialChanged();
  toast(theMessage, getTexturePathLog(thePath));
}

void ActionMaterialEditor::setPbrBaseColorTexturePath(QString thePath)
{
  setTexture(true, 0, thePath, QT_TR_NOOP("Base color texture '%1' has been set to material %2"));
}

void ActionMaterialEditor::setPbrMetallicRoughnessTexturePath(QString thePath)
{
  setTexture(true, 1, thePath, QT_TR_NOOP("Metallic-roughness texture '%1' has been set to material %2"));
}

void ActionMaterialEditor::setPbrEmissiveTexturePath(QString thePath)
{
  setTexture(true, 2, thePath, QT_TR_NOOP("Emissive texture '%1' has been set to material %2"));
}

void ActionMaterialEditor::setPbrNormalTexturePath(QString thePath)
{
  setTexture(true, 3, thePath, QT_TR_NOOP("Normal texture '%1' has been set to material %2"));
}

void ActionMaterialEditor::setPbrOcclusionTexturePath(QString thePath)
{
  setTexture(true, 4, thePath, QT_TR_NOOP("Occlusion texture '%1' has been set to material %2"));
}

void ActionMaterialEditor::setCommonDiffuseTexturePath(QString thePath)
{
  setTexture(false, 5, thePath, QT_TR_NOOP("Diffuse texture '%1' has been set to material %2"));
}

QString ActionMaterialEditor::selectImageFile(QString thePath, QString theType)
{
  QString aFolder = thePath.isEmpty() ? QString() : QFileInfo(thePath).dir().absolutePath();
  if (thePath.isEmpty() || aFolder.isEmpty())
  {
    if (myLastImageFolder.isEmpty())
      myLastImageFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    aFolder = myLastImageFolder;
  }
  const QString aFile = QFileDialog::getOpenFileName(nullptr, tr("Select image file for %1").arg(theType), aFolder,
                                                     "Images (*.png *.jpg *.jpeg *.tif *.tiff *.bmp *.tga *.dds)");
  if (!aFile.isEmpty())
    myLastImageFolder = QFileInfo(aFile).dir().absolutePath();
  return aFile;
}

void ActionMaterialEditor::setActivePreset(int theValue)
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr || theValue < 0 || theValue >= myPresetAspects.Length() || myActiveMaterial.IsNull()
      || myActiveMaterial->IsEmpty() || int(myPresetAspects.Value(theValue).Name()) == THE_USER_DEFINED)
    return;
  const Graphic3d_MaterialAspect& aPreset = myPresetAspects.Value(theValue);
  const bool isPhysic = aPreset.MaterialType() == Graphic3d_MATERIAL_PHYSIC;
  {
    QMutexLocker aLock(&anApp->ItemMutex());
    if (myActiveMaterial->HasPbrMaterial())
    {
      XCAFDoc_VisMaterialPBR aPbr = myActiveMaterial->PbrMaterial();
      const Graphic3d_PBRMaterial& aPresetPbr = aPreset.PBRMaterial();
      if (isPhysic)
        aPbr.BaseColor = aPresetPbr.Color();
      else
        aPbr.BaseColor.SetAlpha(aPresetPbr.Alpha());
      aPbr.Metallic = aPresetPbr.Metallic();
      aPbr.Roughness = Graphic3d_PBRMaterial::Roughness(aPresetPbr.NormalizedRoughness());
      aPbr.EmissiveFactor = aPresetPbr.Emission();
      aPbr.RefractionIndex = aPresetPbr.IOR();
      if (aPbr.BaseColor.Alpha() < 1.0f && myActiveMaterial->AlphaMode() == Graphic3d_AlphaMode_Opaque)
        myActiveMaterial->SetAlphaMode(Graphic3d_AlphaMode_BlendAuto, 0.5f);
      myActiveMaterial->SetPbrMaterial(aPbr);
    }
    if (myActiveMaterial->HasCommonMaterial())
    {
      XCAFDoc_VisMaterialCommon aCommon = myActiveMaterial->CommonMaterial();
      aCommon.Transparency = aPreset.Transparency();
      aCommon.SpecularColor = aPreset.SpecularColor();
      aCommon.Shininess = aPreset.Shininess();
      if (isPhysic)
      {
        aCommon.AmbientColor = aPreset.AmbientColor();
        aCommon.DiffuseColor = aPreset.DiffuseColor();
        aCommon.EmissiveColor = aPreset.EmissiveColor();
      }
      else
      {
        // the preset's coefficients on the material's own colour, clamped to 1
        const double aRed = aPreset.DiffuseColor().Red();
        aCommon.AmbientColor = tinted(aPreset.AmbientColor(), aCommon.DiffuseColor, aRed);
        aCommon.EmissiveColor = tinted(aPreset.EmissiveColor(), aCommon.DiffuseColor, aRed);
      }
      if (aCommon.Transparency > 0.0f && myActiveMaterial->AlphaMode() == Graphic3d_AlphaMode_Opaque)
        myActiveMaterial->SetAlphaMode(Graphic3d_AlphaMode_BlendAuto, 0.5f);
      myActiveMaterial->SetCommonMaterial(aCommon);
    }
    anApp->ItemViewer()->Context()->UpdateAspects();
    anApp->invalidateView();
  }
  Q_EMIT activeMaterialChanged();
  toast(QT_TR_NOOP("Preset '%1' has been set to material %2"), QString::fromUtf8(aPreset.StringName()));
}

void ActionMaterialEditor::setWorkflow(int theIndex)
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  const quorvane::handle<ZelDocument>& aDoc = anApp->ItemDocument();
  const TDF_Label aMain = aDoc->Document()->Main();
  if (theIndex == 0)
  {
    if (myActiveMaterial.IsNull())
      return;
    QMutexLocker aLock(&anApp->ItemMutex());
    const TDF_Label aColor = XCAFDoc_DocumentTool::ColorTool(aMain)->AddColor(myActiveColor);
    NCollection_IndexedDataMap<TDF_Label, TDF_Label, TDF_LabelMapHasher> aMap;
    const TDF_Label aMatLabel = myActiveMaterial->Label();
    aMap.Add(aMatLabel, aColor);
    CmdSetObjectColor::ReplaceMaterials(aDoc, anApp->ItemViewer()->Context(), aMap);
    aMatLabel.ForgetAllAttributes(Standard_True);
    myActiveMaterial.Nullify();
    anApp->invalidateView();
    if (aDoc->HasPbrMaterials())
    {
      aDoc->CollectMaterialFlags();
      anApp->updatePrsCaps();
    }
    initData();
    return;
  }
  const TDF_Label aLabel = activeLabel();
  if (myActiveMaterial.IsNull() && (myActiveRow < 1 || aLabel.IsNull()))
    return;
  const bool toPbr = theIndex == 1 || theIndex == 3;
  const bool toCommon = theIndex == 2 || theIndex == 3;
  QMutexLocker aLock(&anApp->ItemMutex());
  XCAFDoc_VisMaterialPBR aPbr;
  if (toPbr)
    aPbr = pbrView();
  aPbr.IsDefined = toPbr;
  XCAFDoc_VisMaterialCommon aCommon;
  if (toCommon)
    aCommon = commonView();
  aCommon.IsDefined = toCommon;
  if (!myActiveMaterial.IsNull())
  {
    if (bool(myActiveMaterial->HasPbrMaterial()) != toPbr)
      setPbrMaterial(aPbr);
    if (bool(myActiveMaterial->HasCommonMaterial()) != toCommon)
      setCommonMaterial(aCommon);
  }
  else
  {
    // a colour entry becomes a material used by every former user of the colour
    quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
    if (toPbr)
      aMat->SetPbrMaterial(aPbr);
    if (toCommon)
      aMat->SetCommonMaterial(aCommon);
    const TDF_Label aNew = XCAFDoc_DocumentTool::VisMaterialTool(aMain)->AddMaterial(aMat, "New Material");
    NCollection_IndexedDataMap<TDF_Label, TDF_Label, TDF_LabelMapHasher> aMap;
    aMap.Add(aLabel, aNew);
    CmdSetObjectColor::ReplaceMaterials(aDoc, anApp->ItemViewer()->Context(), aMap);
    aLabel.ForgetAllAttributes(Standard_True);
    anApp->invalidateView();
    if (bool(aDoc->HasPbrMaterials()) != toPbr)
    {
      aDoc->CollectMaterialFlags();
      anApp->updatePrsCaps();
    }
    initData();
  }
  if (bool(aDoc->HasPbrMaterials()) != toPbr)
  {
    aDoc->CollectMaterialFlags();
    anApp->updatePrsCaps();
  }
  aLock.unlock();
  Q_EMIT activeMaterialChanged();
}

void ActionMaterialEditor::setMaterialToObjects(bool theSet)
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  if (theSet && (myActiveRow < 0 || myActiveRow >= myMaterialLabels.Length()))
    return; // no entry to assign: the selection keeps what it has
  if (theSet && myActiveRow != 0)
  {
    if (!myActiveMaterial.IsNull())
    {
      const quorvane::handle<CmdSetObjectColor> aCmd = new CmdSetObjectColor(anApp, myActiveMaterial, true);
      aCmd->Perform();
    }
    else
    {
      const quorvane::handle<CmdSetObjectColor> aCmd = new CmdSetObjectColor(anApp, myActiveColor, true);
      aCmd->Perform();
    }
  }
  else
  {
    const quorvane::handle<CmdSetObjectColor> aCmd = new CmdSetObjectColor(anApp, myActiveColor, false);
    aCmd->Perform();
  }
  initData();
}

void ActionMaterialEditor::createMaterial(bool theToDuplicate)
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  const quorvane::handle<ZelDocument>& aDoc = anApp->ItemDocument();
  QString aName;
  {
    // the label is used by no shape yet, but the render thread walks the tables
    QMutexLocker aLock(&anApp->ItemMutex());
    const bool isPbr = aDoc->HasPbrMaterials() || anApp->ItemViewer()->DefaultStyle()->PbrShadingMode() == 1;
    quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
    if (theToDuplicate && !myActiveMaterial.IsNull() && !myActiveMaterial->IsEmpty())
    {
      aMat->SetDoubleSided(myActiveMaterial->IsDoubleSided());
      aMat->SetAlphaMode(myActiveMaterial->AlphaMode(), myActiveMaterial->AlphaCutOff());
      if (myActiveMaterial->HasPbrMaterial())
        aMat->SetPbrMaterial(myActiveMaterial->PbrMaterial());
      if (myActiveMaterial->HasCommonMaterial())
        aMat->SetCommonMaterial(myActiveMaterial->CommonMaterial());
    }
    else if (isPbr)
    {
      XCAFDoc_VisMaterialPBR aPbr;
      if (theToDuplicate)
        aPbr = pbrView();
      aPbr.IsDefined = true;
      aMat->SetPbrMaterial(aPbr);
    }
    else
    {
      XCAFDoc_VisMaterialCommon aCommon;
      if (theToDuplicate)
        aCommon = commonView();
      aCommon.IsDefined = true;
      aMat->SetCommonMaterial(aCommon);
    }
    QSet<QString> aTaken;
    for (int aRow = 0; aRow < myMaterialLabels.Length(); ++aRow)
      aTaken.insert(labelName(myMaterialLabels.Value(aRow)).toLower());
    int aNumber = 1;
    while (aTaken.contains(QString("material_%1").arg(aNumber)))
      ++aNumber;
    aName = QString("Material_%1").arg(aNumber);
    XCAFDoc_DocumentTool::VisMaterialTool(aDoc->Document()->Main())
      ->AddMaterial(aMat, TCollection_AsciiString(aName.toUtf8().constData()));
    initData();
    setActiveMaterial(rowOf(aMat->Label()), true);
  }
  MsgPrinter::SendToast(tr("New material %1 has been added to the document").arg(aName), true);
}

void ActionMaterialEditor::deleteActive()
{
  CmdAppItem* anApp = appItem();
  const TDF_Label aLabel = activeLabel();
  if (anApp == nullptr || myActiveRow == 0 || aLabel.IsNull())
    return;
  const QString aName = getActiveMaterialLogName();
  {
    QMutexLocker aLock(&anApp->ItemMutex());
    NCollection_IndexedDataMap<TDF_Label, TDF_Label, TDF_LabelMapHasher> aMap;
    aMap.Add(aLabel, TDF_Label());
    CmdSetObjectColor::ReplaceMaterials(anApp->ItemDocument(), anApp->ItemViewer()->Context(), aMap);
    aLabel.ForgetAllAttributes(Standard_True);
    anApp->invalidateView();
    initData();
  }
  Q_EMIT activeMaterialChanged();
  MsgPrinter::SendToast(tr("Material %1 has been removed from the document").arg(aName), true);
}

void ActionMaterialEditor::removeUnused()
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  QStringList aRemoved;
  {
    QMutexLocker aLock(&anApp->ItemMutex());
    const auto isReferred = [](const TDF_Label& theLabel, const Standard_GUID& theRef) {
      quorvane::handle<TDataStd_TreeNode> aNode;
      return theLabel.FindAttribute(theRef, aNode) && aNode->HasFirst();
    };
    for (int aRow = 1; aRow < myMaterialLabels.Length(); ++aRow)
    {
      const TDF_Label aLabel = myMaterialLabels.Value(aRow);
      if (aLabel.IsNull())
        continue;
      const bool isUsed = !XCAFDoc_VisMaterialTool::GetMaterial(aLabel).IsNull()
                            ? isReferred(aLabel, XCAFDoc::VisMaterialRefGUID())
                            : isReferred(aLabel, XCAFDoc::ColorRefGUID(XCAFDoc_ColorGen))
                                || isReferred(aLabel, XCAFDoc::ColorRefGUID(XCAFDoc_ColorSurf))
                                || isReferred(aLabel, XCAFDoc::ColorRefGUID(XCAFDoc_ColorCurv));
      if (isUsed)
        continue;
      aRemoved.append(logName(aLabel));
      aLabel.ForgetAllAttributes(Standard_True);
    }
    if (!aRemoved.isEmpty())
      initData();
  }
  if (aRemoved.isEmpty())
    MsgPrinter::SendToast(tr("Document has no unused materials to remove"), false);
  else
    MsgPrinter::SendToast(tr("Unused materials %1 have been removed from the document").arg(aRemoved.join(", ")), true);
}

void ActionMaterialEditor::mergeDuplicates()
{
  CmdAppItem* anApp = appItem();
  if (anApp == nullptr)
    return;
  QMutexLocker aLock(&anApp->ItemMutex());
  NCollection_IndexedMap<quorvane::handle<XCAFDoc_VisMaterial>, VisMatHasher> aUnique;
  NCollection_IndexedDataMap<TDF_Label, TDF_Label, TDF_LabelMapHasher> aReplacements;
  QString aText;
  int aCount = 0;
  for (int aMatIndex = 1; aMatIndex <= myDocMaterials.Extent(); ++aMatIndex)
  {
    const quorvane::handle<XCAFDoc_VisMaterial>& aMat = myDocMaterials(aMatIndex);
    const int aNbBefore = aUnique.Extent();
    const int aUniqueIndex = aUnique.Add(aMat);
    if (aUnique.Extent() != aNbBefore)
      continue;
    ++aCount;
    if (aCount <= 9)
    {
      if (!aText.isEmpty())
        aText += ", ";
      aText += logName(aMat->Label()) + " [" + QString::number(aMatIndex) + "] -> "
               + logName(aUnique(aUniqueIndex)->Label()) + " [" + QString::number(aUniqueIndex) + "]";
    }
    aReplacements.Add(aMat->Label(), aUnique(aUniqueIndex)->Label());
  }
  CmdSetObjectColor::ReplaceMaterials(anApp->ItemDocument(), anApp->ItemViewer()->Context(), aReplacements);
  for (int anIndex = 1; anIndex <= aReplacements.Extent(); ++anIndex)
    aReplacements.FindKey(anIndex).ForgetAllAttributes(Standard_True);
  if (aText.isEmpty())
  {
    MsgPrinter::SendToast(tr("Document has no materials to merge"), false);
    return;
  }
  if (aCount > 9)
    aText = QString::number(aCount);
  MsgPrinter::SendToast(tr("Merged materials: %1").arg(aText), true);
  anApp->invalidateView();
  initData();
}
