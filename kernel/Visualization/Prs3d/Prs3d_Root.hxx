#ifndef Prs3d_Root_HeaderFile
#define Prs3d_Root_HeaderFile

#include <Prs3d_Presentation.hxx>

//! Access to the groups of a presentation for drawing helpers.
class Prs3d_Root
{
public:
  //! The last group of the presentation (a new one when it has none).
  static quorvane::handle<Graphic3d_Group> CurrentGroup(const quorvane::handle<Prs3d_Presentation>& thePrs3d)
  {
    return thePrs3d->CurrentGroup();
  }

  //! A new group at the end of the presentation.
  static quorvane::handle<Graphic3d_Group> NewGroup(const quorvane::handle<Prs3d_Presentation>& thePrs3d)
  {
    return thePrs3d->NewGroup();
  }
};

#endif
