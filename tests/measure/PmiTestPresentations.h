#ifndef PmiTestPresentations_HeaderFile
#define PmiTestPresentations_HeaderFile

#include <CafShapeOwner.h>
#include <TagPrs.h>
#include <Tavrix_Datum.h>
#include <Tavrix_Info.h>
#include <Tavrix_LinearDimension.h>

//! Small valid PMI presentations of each kind the PMI controller keeps.
namespace PmiTest
{
  //! A linear dimension theLength long along X, named theEntry.
  inline quorvane::handle<Tavrix_LinearDimension> Dimension(const char* theEntry, double theLength = 10.0)
  {
    return new Tavrix_LinearDimension(theEntry, gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(theLength, 0.0, 0.0), Tavrix_TOD_Linear);
  }

  //! A datum named theEntry.
  inline quorvane::handle<Tavrix_Datum> Datum(const char* theEntry, const char* theName = "A")
  {
    return new Tavrix_Datum(theEntry, gp_Pnt(1.0, 2.0, 3.0), theName);
  }

  //! A note with theText (none when empty) anchored at thePoint.
  inline quorvane::handle<Tavrix_Info> Note(const char* theEntry, const char* theText,
                                            const gp_Pnt& thePoint = gp_Pnt(5.0, 5.0, 0.0))
  {
    quorvane::handle<Tavrix_Info> aNote = new Tavrix_Info();
    aNote->SetName(theEntry);
    aNote->SetPosition(thePoint);
    aNote->SetTextPosition(thePoint.Translated(gp_Vec(10.0, 10.0, 0.0)), false);
    aNote->SetText(theText);
    return aNote;
  }

  //! A tag without owner holding theLine (no line when empty).
  inline quorvane::handle<TagPrs> Tag(const char* theLine)
  {
    quorvane::handle<TagPrs> aTag = new TagPrs(quorvane::handle<CafShapeOwner>());
    aTag->SetTextPosition(gp_Pnt(0.0, 0.0, 0.0), false);
    if (theLine[0] != '\0')
      aTag->myLines.Add("0:1:9:1", theLine);
    return aTag;
  }
}

#endif
