#ifndef Zelvora_Selection_detail_HeaderFile
#define Zelvora_Selection_detail_HeaderFile

#include <gp_Dir.hxx>

#include <QString>

//! The decisions of the item's selection tools, apart from the item so
//! that they can be checked without a view.
namespace ZelvoraSelection
{
//! A colour-scale range request against the stored one.
enum RangeChange
{
  RangeChange_Ignored,   //!< not 0 <= from <= to <= 1
  RangeChange_Unchanged, //!< both ends moved less than 1/1280, same inversion
  RangeChange_Changed    //!< theNew holds the range to store
};
//! theFrom..theTo, turned into (1 - to, 1 - from) when inversed, against
//! the stored range and inversion.
RangeChange CompareColorscaleRange(double theFrom, double theTo, bool theIsInversed, const float theStored[2],
                                   bool theIsStoredInversed, float theNew[2]);

//! The clipping a mode text asks for.
struct ClipRequest
{
  enum Kind
  {
    Kind_Off,   //!< any text not below
    Kind_Planes,
    Kind_Box
  } Type = Kind_Off;
  int NbDirs = 0;     //!< 1 to 3 plane normals for Kind_Planes
  gp_Dir Dirs[3];
  bool ToChain = false; //!< theDir == 1: chained planes, turned normals
};
//! "DX", "DY", "DZ", "DXDY", "DXDYDZ", "BOX"; anything else turns clipping off.
ClipRequest ClipRequestOf(const QString& theMode, int theDir);

//! The manipulator's next state when cycled: hidden -> at the object ->
//! at the box centre -> hidden. theToShow false hides it.
void NextManipulatorState(bool theIsDisplayed, bool theIsAtBoxCenter, bool& theToShow, bool& theToAttachBoxCenter);

//! A tree name on one line: line breaks become single blanks.
QString OneLineName(const QString& theName);
} // namespace ZelvoraSelection

#endif
