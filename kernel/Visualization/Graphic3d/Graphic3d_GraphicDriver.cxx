#include <Graphic3d_GraphicDriver.hxx>

#include <Graphic3d_CView.hxx>
#include <Standard_OutOfRange.hxx>

namespace
{
  Graphic3d_ZLayerSettings predefinedLayer(const char* theName, Standard_Boolean theIsImmediate,
                                           Standard_Boolean theIsRaytracable, Standard_Boolean theDepthTest,
                                           Standard_Boolean theClearDepth)
  {
    Graphic3d_ZLayerSettings aSettings;
    aSettings.SetName(theName);
    aSettings.SetImmediate(theIsImmediate);
    aSettings.SetRaytracable(theIsRaytracable);
    aSettings.SetEnvironmentTexture(theIsRaytracable);
    aSettings.SetEnableDepthTest(theDepthTest);
    aSettings.SetEnableDepthWrite(theDepthTest);
    aSettings.SetClearDepth(theClearDepth);
    return aSettings;
  }
}

Graphic3d_GraphicDriver::Graphic3d_GraphicDriver()
{
  // Drawing order: underlay, scene, highlights sharing the scene depth,
  // objects over everything 3D, overlay.
  myLayers.Append({ Graphic3d_ZLayerId_BotOSD,  predefinedLayer("BotOSD",  Standard_False, Standard_False, Standard_False, Standard_True) });
  myLayers.Append({ Graphic3d_ZLayerId_Default, predefinedLayer("Default", Standard_False, Standard_True,  Standard_True,  Standard_False) });
  myLayers.Append({ Graphic3d_ZLayerId_Top,     predefinedLayer("Top",     Standard_True,  Standard_False, Standard_True,  Standard_False) });
  myLayers.Append({ Graphic3d_ZLayerId_Topmost, predefinedLayer("Topmost", Standard_True,  Standard_False, Standard_True,  Standard_True) });
  myLayers.Append({ Graphic3d_ZLayerId_TopOSD,  predefinedLayer("TopOSD",  Standard_True,  Standard_False, Standard_False, Standard_True) });
}

Graphic3d_GraphicDriver::~Graphic3d_GraphicDriver()
{
}

quorvane::handle<Graphic3d_CStructure> Graphic3d_GraphicDriver::CreateStructure(const quorvane::handle<Graphic3d_StructureManager>& theManager)
{
  return new Graphic3d_CStructure(theManager);
}

void Graphic3d_GraphicDriver::RemoveStructure(quorvane::handle<Graphic3d_CStructure>& theCStructure)
{
  theCStructure.Nullify();
}

void Graphic3d_GraphicDriver::RemoveView(const quorvane::handle<Graphic3d_CView>& theView)
{
  if (theView.IsNull())
    return;
  theView->Remove();
  UnregisterView(theView.get());
}

void Graphic3d_GraphicDriver::UnregisterView(const Graphic3d_CView* theView)
{
  for (NCollection_List<Graphic3d_CView*>::Iterator aViewIter(myViews); aViewIter.More(); aViewIter.Next())
  {
    if (aViewIter.Value() == theView)
    {
      myViews.Remove(aViewIter);
      return;
    }
  }
}

void Graphic3d_GraphicDriver::ZLayers(TColStd_SequenceOfInteger& theLayerSeq) const
{
  theLayerSeq.Clear();
  for (NCollection_List<LayerEntry>::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
    theLayerSeq.Append(aLayerIter.Value().Id);
}

Standard_Boolean Graphic3d_GraphicDriver::HasZLayer(Graphic3d_ZLayerId theLayerId) const
{
  for (NCollection_List<LayerEntry>::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    if (aLayerIter.Value().Id == theLayerId)
      return Standard_True;
  }
  return Standard_False;
}

const Graphic3d_ZLayerSettings& Graphic3d_GraphicDriver::ZLayerSettings(Graphic3d_ZLayerId theLayerId) const
{
  for (NCollection_List<LayerEntry>::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    if (aLayerIter.Value().Id == theLayerId)
      return aLayerIter.Value().Settings;
  }
  throw Standard_OutOfRange("Graphic3d_GraphicDriver::ZLayerSettings, Layer with theLayerId does not exist");
}

void Graphic3d_GraphicDriver::SetZLayerSettings(Graphic3d_ZLayerId theLayerId, const Graphic3d_ZLayerSettings& theSettings)
{
  for (NCollection_List<LayerEntry>::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    if (aLayerIter.Value().Id != theLayerId)
      continue;
    aLayerIter.ChangeValue().Settings = theSettings;
    for (NCollection_List<Graphic3d_CView*>::Iterator aViewIter(myViews); aViewIter.More(); aViewIter.Next())
      aViewIter.Value()->SetZLayerSettings(theLayerId, theSettings);
    return;
  }
}

void Graphic3d_GraphicDriver::insertLayer(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                          Graphic3d_ZLayerId theNeighbour, Standard_Boolean theIsBefore)
{
  if (HasZLayer(theNewLayerId))
    return;
  const LayerEntry anEntry = { theNewLayerId, theSettings };
  Standard_Boolean isInserted = Standard_False;
  for (NCollection_List<LayerEntry>::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    if (aLayerIter.Value().Id != theNeighbour)
      continue;
    if (theIsBefore)
      myLayers.InsertBefore(anEntry, aLayerIter);
    else
      myLayers.InsertAfter(anEntry, aLayerIter);
    isInserted = Standard_True;
    break;
  }
  if (!isInserted)
    myLayers.Append(anEntry);

  for (NCollection_List<Graphic3d_CView*>::Iterator aViewIter(myViews); aViewIter.More(); aViewIter.Next())
  {
    if (theIsBefore)
      aViewIter.Value()->InsertLayerBefore(theNewLayerId, theSettings, theNeighbour);
    else
      aViewIter.Value()->InsertLayerAfter(theNewLayerId, theSettings, theNeighbour);
  }
}

void Graphic3d_GraphicDriver::InsertLayerBefore(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                                Graphic3d_ZLayerId theLayerAfter)
{
  insertLayer(theNewLayerId, theSettings, theLayerAfter, Standard_True);
}

void Graphic3d_GraphicDriver::InsertLayerAfter(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                               Graphic3d_ZLayerId theLayerBefore)
{
  insertLayer(theNewLayerId, theSettings, theLayerBefore, Standard_False);
}

void Graphic3d_GraphicDriver::RemoveZLayer(Graphic3d_ZLayerId theLayerId)
{
  if (theLayerId <= 0)
    return;
  for (NCollection_List<LayerEntry>::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    if (aLayerIter.Value().Id != theLayerId)
      continue;
    myLayers.Remove(aLayerIter);
    for (NCollection_List<Graphic3d_CView*>::Iterator aViewIter(myViews); aViewIter.More(); aViewIter.Next())
      aViewIter.Value()->RemoveZLayer(theLayerId);
    return;
  }
}

void Graphic3d_GraphicDriver::TextSize(const quorvane::handle<Graphic3d_CView>&, Standard_CString theText,
                                       Standard_ShortReal theHeight, Standard_ShortReal& theWidth,
                                       Standard_ShortReal& theAscent, Standard_ShortReal& theDescent) const
{
  // Without font metrics: a monospaced estimate, 0.6 em per character.
  Standard_Integer aNbChars = 0;
  Standard_Integer aNbLines = 1, aLineChars = 0;
  for (Standard_CString aChar = theText; aChar != nullptr && *aChar != '\0'; ++aChar)
  {
    if (*aChar == '\n')
    {
      ++aNbLines;
      aLineChars = 0;
      continue;
    }
    // Count UTF-8 lead bytes only.
    if ((Standard_Byte(*aChar) & 0xC0) != 0x80)
    {
      ++aLineChars;
      aNbChars = aLineChars > aNbChars ? aLineChars : aNbChars;
    }
  }
  theWidth = 0.6f * theHeight * Standard_ShortReal(aNbChars);
  theAscent = 0.8f * theHeight + Standard_ShortReal(aNbLines - 1) * theHeight;
  theDescent = 0.2f * theHeight;
}
