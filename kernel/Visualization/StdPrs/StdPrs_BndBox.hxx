#ifndef StdPrs_BndBox_HeaderFile
#define StdPrs_BndBox_HeaderFile

#include <Bnd_Box.hxx>
#include <Bnd_OBB.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>

//! Draws the 12 edges of boxes.
class StdPrs_BndBox
{
public:
  //! Adds the edges of a box in a new group with the drawer's line aspect (nothing for a void box).
  static void Add(const quorvane::handle<Prs3d_Presentation>& thePresentation,
                  const Bnd_Box& theBndBox,
                  const quorvane::handle<Prs3d_Drawer>& theDrawer);

  //! The same for an oriented box.
  static void Add(const quorvane::handle<Prs3d_Presentation>& thePresentation,
                  const Bnd_OBB& theBndBox,
                  const quorvane::handle<Prs3d_Drawer>& theDrawer);

  //! 24 vertices of the 12 edges of a box; null for a void box.
  static quorvane::handle<Graphic3d_ArrayOfSegments> FillSegments(const Bnd_Box& theBox);
  static quorvane::handle<Graphic3d_ArrayOfSegments> FillSegments(const Bnd_OBB& theBox);

  //! Appends the edges of the box of those corners (in the order of Bnd_OBB::GetVertex).
  static void FillSegments(const quorvane::handle<Graphic3d_ArrayOfSegments>& theSegments, const gp_Pnt* theCorners);
};

#endif
