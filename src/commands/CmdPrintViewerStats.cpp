#include "CmdPrintViewerStats.h"

#include "CmdAppItem.h"

#include <CafShapePrs.h>
#include <VelkViewer.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD_MemInfo.hxx>

#include <algorithm>
#include <string>

namespace
{
  TCollection_AsciiString text(const int64_t theValue)
  {
    return TCollection_AsciiString(std::to_string(theValue).c_str());
  }
} // namespace

int64_t CmdPrintViewerStats::Median(std::vector<int64_t>& theValues)
{
  const size_t aNb = theValues.size();
  if (aNb < 2)
    return 0;
  std::sort(theValues.begin(), theValues.end());
  if (aNb % 2 == 1)
    return theValues[aNb / 2];
  // halves first: the sum of two counts near the top of the range would overflow
  const int64_t aLow = theValues[aNb / 2 - 1], aHigh = theValues[aNb / 2];
  return aLow / 2 + aHigh / 2 + (aLow % 2 + aHigh % 2) / 2;
}

TCollection_AsciiString CmdPrintViewerStats::CountsText(const Counts& theCounts)
{
  TCollection_AsciiString aText;
  if (theCounts.NbCells >= 2)
    aText += TCollection_AsciiString("[") + text(theCounts.NbCells) + " cells]";
  aText += TCollection_AsciiString("[") + text(theCounts.NbGroups) + " groups] [" + text(theCounts.NbParts) + " parts]";
  if (theCounts.NbFaces > 0)
    aText += TCollection_AsciiString(" [") + text(theCounts.NbFaces) + " faces]";
  if (theCounts.NbTriangles > 0)
  {
    aText += TCollection_AsciiString("\n[") + text(theCounts.NbTriangles) + " triangles]";
    if (theCounts.PartMedian != 0)
      aText += TCollection_AsciiString(" [average per part: ") + text(theCounts.PartMedian) + "]";
    if (theCounts.GroupMedian != 0)
      aText += TCollection_AsciiString(" [average per group: ") + text(theCounts.GroupMedian) + "]";
  }
  return aText;
}

int CmdPrintViewerStats::perform()
{
  VelkViewer* aViewer = App() != nullptr ? App()->ItemViewer() : nullptr;
  if (aViewer == nullptr || aViewer->Context().IsNull())
    return 1;
  const VelkContext& aCtx = *aViewer->Context();
  Counts aCounts;
  std::vector<int64_t> aPartTris, aGroupTris;
  for (AIS_DataMapOfIOStatus::Iterator anIter(aCtx.Objects()); anIter.More(); anIter.Next())
  {
    const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anIter.Key());
    if (aPrs.IsNull())
      continue;
    ++aCounts.NbGroups;
    aCounts.NbParts += aPrs->Owners().Length();
    int64_t aGroupTotal = 0;
    for (const quorvane::handle<CafShapeOwner>& anOwner : aPrs->Owners())
    {
      CafShapeStats aStats;
      anOwner->Statistics(aStats);
      const int64_t aNbTris = int64_t(aStats.NbTriangles);
      aCounts.NbFaces += aStats.NbFaces;
      aGroupTotal += aNbTris;
      if (aNbTris != 0)
        aPartTris.push_back(aNbTris);
    }
    aCounts.NbTriangles += aGroupTotal;
    if (aGroupTotal != 0)
      aGroupTris.push_back(aGroupTotal);
  }
  aCounts.NbCells = aCtx.CellManager().IsNull() ? 0 : aCtx.CellManager()->Extent();
  aCounts.PartMedian = Median(aPartTris);
  aCounts.GroupMedian = Median(aGroupTris);

  myReport = TCollection_AsciiString("Frame is redrawn in ")
           + TCollection_AsciiString(aViewer->FrameTimer().ElapsedTime() * 1000.0) + " ms\n" + CountsText(aCounts)
           + "\n" + OSD_MemInfo::PrintInfo();
  Message::DefaultMessenger()->Send(myReport, Message_Trace, true);
  return 0;
}
