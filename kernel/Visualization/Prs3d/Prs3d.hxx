#ifndef Prs3d_HeaderFile
#define Prs3d_HeaderFile

#include <Bnd_Box.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>
#include <TColgp_HSequenceOfPnt.hxx>
#include <NCollection_List.hxx>

typedef NCollection_List<quorvane::handle<TColgp_HSequenceOfPnt>> Prs3d_NListOfSequenceOfPnt;

//! Helpers shared by the drawing tools.
class Prs3d
{
public:
  //! The absolute deflection for an object of that bounding box: the
  //! largest side times the coefficient times 4, or theMaximalChordialDeviation
  //! for a void box or a box without finite part.
  static Standard_Real GetDeflection(const Bnd_Box& theBndBox,
                                     Standard_Real theDeviationCoefficient,
                                     Standard_Real theMaximalChordialDeviation);

  //! The absolute deflection a drawer asks for an object of that box: its
  //! maximal chordal deviation when the type of deflection is absolute,
  //! else GetDeflection of the box with the drawer's coefficient.
  static Standard_Real GetDeflection(const Bnd_Box& theBndBox, const quorvane::handle<Prs3d_Drawer>& theDrawer);

  //! True when the point (X, Y, Z) lies within theAperture of the segment
  //! [P1, P2]; theDist receives its distance to the segment.
  static Standard_Boolean MatchSegment(Standard_Real theX, Standard_Real theY, Standard_Real theZ,
                                       Standard_Real theAperture, const gp_Pnt& theP1, const gp_Pnt& theP2,
                                       Standard_Real& theDist);

  //! The polylines as one array of segments; null when there is no segment.
  static quorvane::handle<Graphic3d_ArrayOfSegments> PrimitivesFromPolylines(const Prs3d_NListOfSequenceOfPnt& thePoints);

  //! Adds the polylines as one array of segments to a new group with the line aspect.
  static void AddPrimitivesGroup(const quorvane::handle<Prs3d_Presentation>& thePrs,
                                 const quorvane::handle<Prs3d_LineAspect>& theAspect,
                                 Prs3d_NListOfSequenceOfPnt& thePolylines);
};

#endif
