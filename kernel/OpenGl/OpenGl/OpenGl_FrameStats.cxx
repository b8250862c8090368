#include <OpenGl_FrameStats.hxx>

#include <Graphic3d_CView.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_Structure.hxx>
#include <OpenGl_Texture.hxx>
#include <OpenGl_View.hxx>

namespace
{
  bool isSameData(const Graphic3d_FrameStatsData& theA, const Graphic3d_FrameStatsData& theB)
  {
    if (theA.FrameRate() != theB.FrameRate() || theA.FrameRateCpu() != theB.FrameRateCpu()
     || theA.ImmediateFrameRate() != theB.ImmediateFrameRate())
      return false;
    for (Standard_Integer aCounter = 0; aCounter < Graphic3d_FrameStatsCounter_NB; ++aCounter)
    {
      if (theA[Graphic3d_FrameStatsCounter(aCounter)] != theB[Graphic3d_FrameStatsCounter(aCounter)])
        return false;
    }
    for (Standard_Integer aTimer = 0; aTimer < Graphic3d_FrameStatsTimer_NB; ++aTimer)
    {
      if (theA[Graphic3d_FrameStatsTimer(aTimer)] != theB[Graphic3d_FrameStatsTimer(aTimer)])
        return false;
    }
    return true;
  }
}

OpenGl_FrameStats::OpenGl_FrameStats() {}

OpenGl_FrameStats::~OpenGl_FrameStats() {}

Standard_Boolean OpenGl_FrameStats::IsFrameUpdated(quorvane::handle<OpenGl_FrameStats>& thePrev) const
{
  const Graphic3d_FrameStatsData& aLast = LastDataFrame();
  if (!thePrev.IsNull() && isSameData(aLast, thePrev->LastDataFrame()))
    return Standard_False;
  if (thePrev.IsNull())
    thePrev = new OpenGl_FrameStats();
  // the previous figures keep only the last data frame
  thePrev->myCounters.Resize(0, 0, Standard_False);
  thePrev->myCounters.ChangeFirst() = aLast;
  thePrev->myLastFrameIndex = 0;
  return Standard_True;
}

void OpenGl_FrameStats::updateStatistics(const quorvane::handle<Graphic3d_CView>& theView, Standard_Boolean theIsImmediateOnly)
{
  const OpenGl_View* aView = dynamic_cast<const OpenGl_View*>(theView.get());
  if (aView == nullptr)
    return;
  const Graphic3d_RenderingParams::PerfCounters aBits = theView->RenderingParams().CollectedStats;
  const Standard_Boolean toCountMem = (aBits & Graphic3d_RenderingParams::PerfCounters_EstimMem) != 0;
  const Standard_Boolean toCountTris = (aBits & (Graphic3d_RenderingParams::PerfCounters_Triangles
                                               | Graphic3d_RenderingParams::PerfCounters_Points)) != 0;
  const Standard_Boolean toCountElems = toCountTris || toCountMem
                                     || (aBits & Graphic3d_RenderingParams::PerfCounters_GroupArrays) != 0;
  for (Standard_Integer aCounter = 0; aCounter < Graphic3d_FrameStatsCounter_NB; ++aCounter)
    myCountersTmp[Graphic3d_FrameStatsCounter(aCounter)] = 0;

  for (Graphic3d_CView::ListOfLayers::Iterator aLayerIter(theView->Layers()); aLayerIter.More(); aLayerIter.Next())
  {
    const Graphic3d_Layer& aLayer = *aLayerIter.Value();
    // an immediate frame draws only the immediate layers
    if (theIsImmediateOnly && !aLayer.LayerSettings().IsImmediate())
      continue;
    updateLayer(aLayer, theView->Identification(), toCountElems, toCountTris, toCountMem);
  }
  if (toCountMem)
  {
    myCountersTmp[Graphic3d_FrameStatsCounter_EstimatedBytesFbos] = aView->EstimatedFrameBuffersSize();
    const quorvane::handle<OpenGl_Context>& aCtx = aView->GlContext();
    if (!aCtx.IsNull())
    {
      Standard_Size aTextures = 0;
      for (OpenGl_Context::OpenGl_ResourcesMap::Iterator aResIter(aCtx->SharedResources()); aResIter.More(); aResIter.Next())
      {
        if (dynamic_cast<const OpenGl_Texture*>(aResIter.Value().get()) != nullptr)
          aTextures += aResIter.Value()->EstimatedDataSize();
      }
      myCountersTmp[Graphic3d_FrameStatsCounter_EstimatedBytesTextures] = aTextures;
    }
  }
}

void OpenGl_FrameStats::updateLayer(const Graphic3d_Layer& theLayer, Standard_Integer theViewId, Standard_Boolean theToCountElems,
                                    Standard_Boolean theToCountTris, Standard_Boolean theToCountMem)
{
  ++myCountersTmp[Graphic3d_FrameStatsCounter_NbLayers];
  Standard_Boolean isLayerDrawn = Standard_False;
  for (Standard_Integer aPrior = 0; aPrior < theLayer.NbPriorities(); ++aPrior)
  {
    const Graphic3d_Layer::IndexedMapOfStructure& aStructs = theLayer.Structures(Graphic3d_DisplayPriority(aPrior));
    for (Standard_Integer anIter = 1; anIter <= aStructs.Extent(); ++anIter)
    {
      const OpenGl_Structure* aStruct = dynamic_cast<const OpenGl_Structure*>(aStructs.FindKey(anIter).get());
      if (aStruct == nullptr)
        continue;
      ++myCountersTmp[Graphic3d_FrameStatsCounter_NbStructs];
      for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(aStruct->Groups()); aGroupIter.More() && theToCountMem; aGroupIter.Next())
      {
        if (const OpenGl_Group* aGroup = dynamic_cast<const OpenGl_Group*>(aGroupIter.Value().get()))
          myCountersTmp[Graphic3d_FrameStatsCounter_EstimatedBytesGeom] += aGroup->EstimatedDataSize();
      }
      if (!aStruct->IsVisible(theViewId) || aStruct->IsCulled())
        continue;
      isLayerDrawn = Standard_True;
      ++myCountersTmp[Graphic3d_FrameStatsCounter_NbStructsNotCulled];
      for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(aStruct->Groups()); aGroupIter.More(); aGroupIter.Next())
      {
        ++myCountersTmp[Graphic3d_FrameStatsCounter_NbGroupsNotCulled];
        const OpenGl_Group* aGroup = dynamic_cast<const OpenGl_Group*>(aGroupIter.Value().get());
        if (aGroup != nullptr && theToCountElems)
          aGroup->UpdateDrawStats(myCountersTmp, theToCountTris);
      }
    }
  }
  if (isLayerDrawn)
    ++myCountersTmp[Graphic3d_FrameStatsCounter_NbLayersNotCulled];
}
