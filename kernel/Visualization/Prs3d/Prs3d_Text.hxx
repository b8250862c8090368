#ifndef Prs3d_Text_HeaderFile
#define Prs3d_Text_HeaderFile

#include <Graphic3d_Group.hxx>
#include <Prs3d_TextAspect.hxx>
#include <TCollection_ExtendedString.hxx>

//! Adds texts to groups with the height and justification of a text aspect.
class Prs3d_Text
{
public:
  //! A screen-facing text at a point.
  static quorvane::handle<Graphic3d_Text> Draw(const quorvane::handle<Graphic3d_Group>& theGroup,
                                               const quorvane::handle<Prs3d_TextAspect>& theAspect,
                                               const TCollection_AsciiString& theText,
                                               const gp_Pnt& theAttachmentPoint);

  //! A text lying in the plane of theOrientation; without own anchor the
  //! text is anchored at the group's transform persistence instead.
  static quorvane::handle<Graphic3d_Text> Draw(const quorvane::handle<Graphic3d_Group>& theGroup,
                                               const quorvane::handle<Prs3d_TextAspect>& theAspect,
                                               const TCollection_AsciiString& theText,
                                               const gp_Ax2& theOrientation,
                                               Standard_Boolean theHasOwnAnchor = Standard_True);
};

#endif
