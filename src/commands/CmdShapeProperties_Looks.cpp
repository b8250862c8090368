// How the selection looks (materials, colours, textures) and the quantities its meshes carry.

#include "CmdShapeProperties.h"

#include <CmdAppItem.h>
#include <CmdFormat.h>
#include <FileTools.h>
#include <MeshData_Data.h>
#include <VelkViewer.h>
#include <ZelDocument.h>
#include <ZelDocumentExplorer.h>

#include <BRep_Tool.hxx>
#include <Image_Texture.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <NCollection_Map.hxx>
#include <OpenGl_Context.hxx>
#include <Quantity_ColorRGBAHasher.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <QCoreApplication>
#include <QMutexLocker>

#include <cmath>

namespace
{
  typedef NCollection_IndexedMap<quorvane::handle<Image_Texture>, Image_Texture> TextureSet;

  QString fromUtf8(const TCollection_AsciiString& theText)
  {
    return QString::fromUtf8(theText.ToCString(), theText.Length());
  }

  //! The material's name and colour; its textures are added to theTextures.
  QString formatVisMaterial(const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial, TextureSet& theTextures)
  {
    quorvane::handle<TDataStd_Name> aNameAttr;
    QString aName;
    if (theMaterial->Label().FindAttribute(TDataStd_Name::GetID(), aNameAttr))
    {
      aName = QString::fromUtf16(reinterpret_cast<const char16_t*>(aNameAttr->Get().ToExtString()),
                                 aNameAttr->Get().Length());
    }
    if (aName.isEmpty())
    {
      aName = "<NONAME>";
    }
    const XCAFDoc_VisMaterialPBR& aPbr = theMaterial->PbrMaterial();
    const quorvane::handle<Image_Texture> aTextures[] = {aPbr.BaseColorTexture, aPbr.MetallicRoughnessTexture,
                                                         aPbr.EmissiveTexture,  aPbr.OcclusionTexture,
                                                         aPbr.NormalTexture,    theMaterial->CommonMaterial().DiffuseTexture};
    for (const quorvane::handle<Image_Texture>& aTexture : aTextures)
    {
      if (!aTexture.IsNull())
      {
        theTextures.Add(aTexture);
      }
    }
    return aName + " [" + CmdFormat::RGBA(theMaterial->BaseColor()) + "]";
  }

  //! The row of a texture: its file (with the place of an image kept inside
  //! a larger file, and its probed format), then what the view made of it.
  QString textureText(const quorvane::handle<Image_Texture>& theTexture, const quorvane::handle<OpenGl_Context>& theCtx)
  {
    TCollection_AsciiString aName = theTexture->FilePath(), anExtension;
    if (aName.IsEmpty())
    {
      aName = theTexture->TextureId();
      anExtension = theTexture->ProbeImageFileFormat();
    }
    else if (theTexture->FileOffset() >= 0)
    {
      char aPlace[64];
      std::snprintf(aPlace, sizeof(aPlace), ";%lld,%lld", (long long)theTexture->FileOffset(),
                    (long long)theTexture->FileLength());
      aName += aPlace;
      anExtension = theTexture->ProbeImageFileFormat();
    }
    if (!anExtension.IsEmpty())
    {
      aName += TCollection_AsciiString(";") + anExtension;
    }
    TCollection_AsciiString aFolder, aFile;
    FileTools::GetFolderAndFile(aName, aFolder, aFile);
    return fromUtf8(aFile) + " " + fromUtf8(VelkViewer::FetchOpenGlTextureInfo(theCtx, theTexture->TextureId()));
  }

  //! The distinct values and the range of one quantity over the selection.
  struct PropStats
  {
    TCollection_AsciiString Name;
    double Min = 0.0;
    double Max = -1.0; //!< below Min: no value met
    NCollection_IndexedMap<double> Values;

    void add(float theValue)
    {
      if (std::isnan(theValue))
      {
        return;
      }
      const double aValue = double(theValue);
      if (Min > Max)
      {
        Min = Max = aValue;
      }
      else
      {
        Min = std::min(Min, aValue);
        Max = std::max(Max, aValue);
      }
      if (Values.Extent() <= 5)
      {
        Values.Add(aValue);
      }
    }

    //! Up to four distinct values, else the range; empty when no value was met.
    QString text() const
    {
      const auto aNum = [](double theValue) { return QString::number(theValue, 'g', 6); };
      if (Values.Extent() <= 4)
      {
        QStringList aTexts;
        for (int anIndex = 1; anIndex <= Values.Extent(); ++anIndex)
        {
          aTexts.append(aNum(Values.FindKey(anIndex)));
        }
        return aTexts.join(", ");
      }
      return Min <= Max ? "[" + aNum(Min) + ", " + aNum(Max) + "]" : QString();
    }
  };

  typedef NCollection_IndexedDataMap<TCollection_AsciiString, PropStats> PropStatsMap;

  void addQuantities(const NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>& theQuantities,
                     PropStatsMap& theMap)
  {
    for (const quorvane::handle<MeshData_ScalarProperty>& aQuantity : theQuantities)
    {
      if (aQuantity.IsNull())
      {
        continue;
      }
      // the time steps of a quantity share its id: each step is a row of its own
      TCollection_AsciiString aKey = aQuantity->myId;
      if (aQuantity->HasTimeStep())
      {
        aKey += TCollection_AsciiString("#") + TCollection_AsciiString(aQuantity->myTimeStep);
      }
      if (!theMap.Contains(aKey))
      {
        theMap.Add(aKey, PropStats());
      }
      PropStats& aStats = theMap.ChangeFromKey(aKey);
      if (aStats.Name.IsEmpty())
      {
        aStats.Name = aQuantity->myName;
      }
      for (const float aValue : aQuantity->myValues)
      {
        aStats.add(aValue);
      }
    }
  }
}

void CmdShapeProperties::readColors()
{
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  if (aDoc.IsNull() || aDoc->Document().IsNull())
  {
    return;
  }
  const quorvane::handle<TDocStd_Document>& aCaf = aDoc->Document();
  const quorvane::handle<XCAFDoc_ColorTool> aColorTool = XCAFDoc_DocumentTool::ColorTool(aCaf->Main());
  const quorvane::handle<XCAFDoc_VisMaterialTool> aMaterialTool = XCAFDoc_DocumentTool::VisMaterialTool(aCaf->Main());

  NCollection_Sequence<TDF_Label> aRoots;
  for (const QModelIndex& anIndex : selectedIndexes())
  {
    const QString anEntry = anIndex.isValid() ? anIndex.data(Qt::UserRole + 4).toString() : QString();
    TDF_Label aLabel;
    if (!anEntry.isEmpty())
    {
      TDF_Tool::Label(aCaf->GetData(), TCollection_AsciiString(anEntry.toUtf8().constData()), aLabel, false);
    }
    if (!aLabel.IsNull())
    {
      aRoots.Append(aLabel);
    }
  }

  NCollection_Map<Quantity_ColorRGBA, Quantity_ColorRGBAHasher> aColors;
  NCollection_Map<quorvane::handle<XCAFDoc_VisMaterial>> aMaterials;
  TextureSet aTextures;
  const XCAFDoc_ColorType aKinds[3] = {XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv};
  const char* aKindNames[3] = {QT_TRANSLATE_NOOP("CmdShapeProperties", "Color"),
                               QT_TRANSLATE_NOOP("CmdShapeProperties", "Color (surface)"),
                               QT_TRANSLATE_NOOP("CmdShapeProperties", "Color (curve)")};
  const auto aTr = [](const char* theText) { return QCoreApplication::translate("CmdShapeProperties", theText); };
  // a label's material and colours: those of the selected node itself always,
  // those of other nodes and sub-shapes once each
  const auto aLabelRows = [&](const TDF_Label& theLabel, const QString& thePrefix, bool theIsSelected) {
    const quorvane::handle<XCAFDoc_VisMaterial> aMaterial = aMaterialTool->GetShapeMaterial(theLabel);
    if (!aMaterial.IsNull() && (aMaterials.Add(aMaterial) || theIsSelected))
    {
      myResult << (theIsSelected ? thePrefix + aTr(QT_TRANSLATE_NOOP("CmdShapeProperties", "Material"))
                                 : aTr(QT_TRANSLATE_NOOP("CmdShapeProperties", "Submaterial")))
               << formatVisMaterial(aMaterial, aTextures);
    }
    for (int aKind = 0; aKind < 3; ++aKind)
    {
      Quantity_ColorRGBA aColor;
      if (aColorTool->GetColor(theLabel, aKinds[aKind], aColor) && (aColors.Add(aColor) || theIsSelected))
      {
        myResult << (theIsSelected ? thePrefix + aTr(aKindNames[aKind])
                                   : aTr(QT_TRANSLATE_NOOP("CmdShapeProperties", "Subcolor")))
                 << CmdFormat::RGBA(aColor);
      }
    }
  };

  for (ZelDocumentExplorer anExp(aCaf, aRoots, ZelDocumentExplorer::OnlyLeafNodes | ZelDocumentExplorer::NoStyle,
                                 aDoc->DefaultStyle());
       anExp.More(); anExp.Next())
  {
    const ZelDocumentNode& aNode = anExp.Current();
    const bool isSelected = aRoots.Length() == 1 && anExp.CurrentDepth() == 0;
    if (aNode.Label != aNode.RefLabel)
    {
      aLabelRows(aNode.RefLabel, QString(), isSelected);
    }
    aLabelRows(aNode.Label, aTr(QT_TRANSLATE_NOOP("CmdShapeProperties", "Ins. ")), isSelected);
    TDF_LabelSequence aSubShapes;
    XCAFDoc_ShapeTool::GetSubShapes(aNode.RefLabel, aSubShapes);
    for (TDF_LabelSequence::Iterator aSub(aSubShapes); aSub.More(); aSub.Next())
    {
      aLabelRows(aSub.Value(), QString(), false);
    }
  }

  if (aTextures.IsEmpty())
  {
    return;
  }
  QMutexLocker aLock(&App()->ItemMutex());
  VelkViewer* aViewer = App()->ItemViewer();
  const quorvane::handle<OpenGl_Context> aCtx =
    aViewer != nullptr ? aViewer->SharedOpenGlContext() : quorvane::handle<OpenGl_Context>();
  for (int anIndex = 1; anIndex <= aTextures.Extent(); ++anIndex)
  {
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Texture"), textureText(aTextures.FindKey(anIndex), aCtx));
  }
}

int CmdShapeProperties::readQuantities()
{
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  if (aDoc.IsNull() || (aDoc->NodalProperties().IsEmpty() && aDoc->ElementalProperties().IsEmpty()))
  {
    return 1;
  }
  PropStatsMap aMaps[2];
  for (const QModelIndex& anIndex : selectedIndexes())
  {
    const quorvane::handle<TCollection_HAsciiString> anId = pathIdOf(anIndex);
    const TopoDS_Shape aShape = anId.IsNull() ? TopoDS_Shape() : aDoc->FindShapeFromPathId(anId->String());
    for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<MeshData_Data> aMesh =
        quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc));
      if (!aMesh.IsNull())
      {
        addQuantities(aMesh->myNodalQuantities, aMaps[0]);
        addQuantities(aMesh->myElementalQuantities, aMaps[1]);
      }
    }
  }
  const char* aTitles[2] = {QT_TRANSLATE_NOOP("CmdShapeProperties", "Nodal"),
                            QT_TRANSLATE_NOOP("CmdShapeProperties", "Elemental")};
  for (int aMap = 0; aMap < 2; ++aMap)
  {
    if (aMaps[aMap].IsEmpty())
    {
      continue;
    }
    addSection(QCoreApplication::translate("CmdShapeProperties", aTitles[aMap]));
    for (int anIndex = 1; anIndex <= aMaps[aMap].Extent(); ++anIndex)
    {
      const PropStats& aStats = aMaps[aMap].FindFromIndex(anIndex);
      const QString aText = aStats.text();
      if (!aText.isEmpty())
      {
        myResult << fromUtf8(aStats.Name) << aText;
      }
    }
  }
  return 0;
}
