#ifndef CmdPrintViewerStats_HeaderFile
#define CmdPrintViewerStats_HeaderFile

#include "CmdBase.h"

#include <TCollection_AsciiString.hxx>

#include <cstdint>
#include <vector>

//! Prints the viewer's statistics to the log (trace): groups, parts, faces
//! and triangles of the shape presentations, per-part and per-group
//! triangle spread, cells, the frame time and the memory report.
class CmdPrintViewerStats : public CmdBase
{
  QRV_DEFINE_RTTI(CmdPrintViewerStats, CmdBase)
public:
  //! What the report says of the scene. 64 bits: instanced large meshes
  //! pass 2^31 triangles in sum.
  struct Counts
  {
    int64_t NbCells = 0;
    int64_t NbGroups = 0;
    int64_t NbParts = 0;
    int64_t NbFaces = 0;
    int64_t NbTriangles = 0;
    int64_t PartMedian = 0;  //!< triangles of the median part
    int64_t GroupMedian = 0; //!< triangles of the median group
  };

  explicit CmdPrintViewerStats(CmdAppItem* theApp) : CmdBase(theApp) {}

  //! The middle value, the truncated mean of the two middle values for an
  //! even count; 0 for fewer than two values. Sorts theValues.
  static int64_t Median(std::vector<int64_t>& theValues);

  //! The report's counts: "[N cells]" (2 cells or more), "[N groups] [N parts]",
  //! " [N faces]" (some), "\n[N triangles]" (some) with the non-zero medians
  //! " [average per part: N]" and " [average per group: N]".
  static TCollection_AsciiString CountsText(const Counts& theCounts);

  //! The text of the last run: frame time, counts and memory report.
  const TCollection_AsciiString& Report() const { return myReport; }

protected:
  //! 0; 1 without a context.
  int perform() override;

private:
  TCollection_AsciiString myReport;
};

#endif
