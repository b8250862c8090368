#include "CmdPrintViewerStats.h"

#include "CmdAppItem.h"

#include <CafShapePrs.h>
#include <VelkViewer.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD_MemInfo.hxx>

#include <algorithm>
#include <vector>

namespace
{
  //! The middle value, the truncated mean of the two middle values for an
  //! even count; 0 for fewer than two values.
  int median(std::vector<int>& theValues)
  {
    const size_t aNb = theValues.size();
    if (aNb < 2)
      return 0;
    std::sort(theValues.begin(), theValues.end());
    if (aNb % 2 == 1)
      return theValues[aNb / 2];
    return int((int64_t(theValues[aNb / 2]) + int64_t(theValues[aNb / 2 - 1])) / 2);
  }
} // namespace

int CmdPrintViewerStats::perform()
{
  VelkViewer* aViewer = App() != nullptr ? App()->ItemViewer() : nullptr;
  if (aViewer == nullptr || aViewer->Context().IsNull())
    return 1;
  const VelkContext& aCtx = *aViewer->Context();
  int aNbGroups = 0, aNbParts = 0, aNbFaces = 0, aNbTris = 0;
  std::vector<int> aPartTris, aGroupTris;
  for (AIS_DataMapOfIOStatus::Iterator anIter(aCtx.Objects()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anIter.Key());
    if (aPrs.IsNull())
      continue;
    ++aNbGroups;
    aNbParts += aPrs->Owners().Length();
    int aGroupTotal = 0;
    for (const quorvane::handle<CafShapeOwner>& anOwner : aPrs->Owners())
    {
      CafShapeStats aStats;
      anOwner->Statistics(aStats);
      aNbFaces += aStats.NbFaces;
      aNbTris += int(aStats.NbTriangles);
      aGroupTotal += int(aStats.NbTriangles);
      if (aStats.NbTriangles != 0)
        aPartTris.push_back(int(aStats.NbTriangles));
    }
    if (aGroupTotal != 0)
      aGroupTris.push_back(aGroupTotal);
  }

  TCollection_AsciiString aText = TCollection_AsciiString("Frame is redrawn in ")
                                + TCollection_AsciiString(aViewer->FrameTimer().ElapsedTime() * 1000.0) + " ms\n";
  const int aNbCells = aCtx.CellManager().IsNull() ? 0 : aCtx.CellManager()->Extent();
  if (aNbCells >= 2)
    aText += TCollection_AsciiString("[") + aNbCells + " cells]";
  aText += TCollection_AsciiString("[") + aNbGroups + " groups] [" + aNbParts + " parts]";
  if (aNbFaces > 0)
    aText += TCollection_AsciiString(" [") + aNbFaces + " faces]";
  if (aNbTris > 0)
  {
    aText += TCollection_AsciiString("\n[") + aNbTris + " triangles]";
    const int aPartMedian = median(aPartTris);
    if (aPartMedian != 0)
      aText += TCollection_AsciiString(" [average per part: ") + aPartMedian + "]";
    const int aGroupMedian = median(aGroupTris);
    if (aGroupMedian != 0)
      aText += TCollection_AsciiString(" [average per group: ") + aGroupMedian + "]";
  }
  aText += TCollection_AsciiString("\n") + OSD_MemInfo::PrintInfo();
  Message::DefaultMessenger()->Send(aText, Message_Trace, true);
  return 0;
}
