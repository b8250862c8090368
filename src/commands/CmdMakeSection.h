#ifndef CmdMakeSection_HeaderFile
#define CmdMakeSection_HeaderFile

#include "CmdBase.h"

#include <Bnd_Box.hxx>
#include <CafShapeOwner.h>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_List.hxx>
#include <NCollection_Sequence.hxx>
#include <NCollection_Vec2.hxx>
#include <NCollection_Vector.hxx>
#include <TCollection_AsciiString.hxx>
#include <gp_Ax2.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

class PmiController;
class PmiTempAnnotation;
class V3d_View;

//! Makes an annotated transverse section of a plate-and-stiffener structure
//! (X along the structure, Y across with Y = 0 the centre plane, Z up with
//! Z = 0 the base line): every part reaching within 100 mm of the cutting
//! plane is cut and drawn in red, sorted into plates, bottom plates, inner
//! plates, stiffeners, bottom stiffeners and left and right stringers, and
//! annotated with plate spacings, bottom plate breadths, stiffener numbers
//! with a profile legend, stringer heights, distances from the centre line
//! and the base line, upper deck and centre line labels. Lengths of the
//! rules are model units; the slab width is 100 mm, thicknesses and profile
//! sizes are shown in display units. Plate and stiffener thicknesses come
//! from the elemental quantity "Thickness" of the parts' meshes.
//!
//! What a run leaves: hidden parts shown again, the drawing and the labels
//! in the PMI controller's temporary sets (until they are cleared), the
//! inner plates selected, the camera as it was (on every way out).
class CmdMakeSection : public CmdBase
{
  QRV_DEFINE_RTTI(CmdMakeSection, CmdBase)
public:
  //! A planar part and the plane its classification found.
  struct Planar
  {
    quorvane::handle<CafShapeOwner> Owner;
    gp_Pln Plane;
  };

  enum ProfileKind : int
  {
    ProfileKind_Undefined = -1,
    ProfileKind_FB = 0,  //!< flat bar: one thickness
    ProfileKind_ABS = 1, //!< angle bar of unequal sizes
    ProfileKind_AB = 2,  //!< angle bar of equal sizes
    ProfileKind_T = 3    //!< T bar, and every other thickness count
  };

  //! The cross-section of a stiffener, in display units.
  struct StiffenerProfile
  {
    NCollection_Vec2<double> Sizes = NCollection_Vec2<double>(0.0, 0.0); //!< the larger first
    NCollection_Vector<double> Thicknesses;
    ProfileKind Kind = ProfileKind_Undefined;

    //! "200 x 10 FB", "200 x 10 + 100 x 12 ABS" (" AB", " T"); empty for an
    //! undefined kind or too few thicknesses.
    TCollection_AsciiString ToString() const;
  };

  typedef NCollection_IndexedDataMap<TCollection_AsciiString, Planar> PlanarMap;
  typedef NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<CafShapeOwner>> OwnerMap;

  //! The class sets of a run, keyed by path id in the order parts were met.
  struct Classes
  {
    PlanarMap Plates;
    PlanarMap BottomPlates;
    PlanarMap InnerPlates;
    OwnerMap Stiffeners;
    OwnerMap BottomStiffeners;
    PlanarMap LeftStringers;
    PlanarMap RightStringers;
  };

public:
  CmdMakeSection(CmdAppItem* theApp, const gp_Pln& thePlane) : CmdBase(theApp), myPlane(thePlane) {}

  const gp_Pln& Plane() const { return myPlane; }

  //! The sets of the last run (empty before one).
  const Classes& LastClasses() const { return myClasses; }

public: //! @name classification; every predicate is false for a null owner or shape
  //! Horizontal plate (within 0.2 rad) reaching the base line, 800 wide and 1000 long at least.
  bool isBottomPlate(const quorvane::handle<CafShapeOwner>& theOwner, gp_Pln& thePlane) const;
  //! Vertical longitudinal plate (normal along Y), 800 high and 1000 long at least.
  bool isPlate(const quorvane::handle<CafShapeOwner>& theOwner, gp_Pln& thePlane) const;
  //! A plate (at the strict tolerance) not lying on the centre plane.
  bool isInnerPlate(const Bnd_Box& theBox, const quorvane::handle<CafShapeOwner>& theOwner) const;
  //! An inner plate whose top (bottom) is within 1000 of theBox's.
  bool isUpperInnerPlate(const Bnd_Box& theBox, const quorvane::handle<CafShapeOwner>& theOwner) const;
  bool isLowerInnerPlate(const Bnd_Box& theBox, const quorvane::handle<CafShapeOwner>& theOwner) const;
  //! A one-face profile along X: cross-section at most 500 by 1000, two
  //! normals at 85 to 95 degrees, or one normal at most and 5000 long.
  bool isStiffener(const quorvane::handle<CafShapeOwner>& theOwner) const;
  //! A stiffener standing on the base line.
  bool isBottomStiffener(const quorvane::handle<CafShapeOwner>& theOwner) const;
  //! A horizontal plate 2000 to 4500 wide within 4500 of a side of theBox.
  bool isStringer(const Bnd_Box& theBox, const quorvane::handle<CafShapeOwner>& theOwner, gp_Pln& thePlane) const;
  bool isLeftStringer(const Bnd_Box& theBox, const quorvane::handle<CafShapeOwner>& theOwner, gp_Pln& thePlane) const;
  bool isRightStringer(const Bnd_Box& theBox, const quorvane::handle<CafShapeOwner>& theOwner, gp_Pln& thePlane) const;
  //! The owner's box spans theX in X and theZ in Z, bounds included.
  bool isPlateOnLine(const quorvane::handle<CafShapeOwner>& theOwner, double theX, double theZ) const;
  bool isPlateOnLine(const quorvane::handle<CafShapeOwner>& theOwner, const gp_Lin& theLine) const;
  //! The "Thickness" values of the part's meshes in display units, face then element order.
  static NCollection_Vector<double> ownerThickness(const quorvane::handle<CafShapeOwner>& theOwner);

public: //! @name stiffener profiles
  //! Fills theProfile with the sizes and thicknesses and recognises its kind.
  void profile(const quorvane::handle<CafShapeOwner>& theOwner, const NCollection_Vec2<double>& theSizes,
               const NCollection_Vector<double>& theThicknesses, StiffenerProfile& theProfile) const;
  //! Sizes within 3 model units (in display units) of the profile's.
  static bool isProfile(double theSize0, double theSize1, const StiffenerProfile& theProfile);
  //! Copies of the map's values, highest top first; equal tops keep the map's order.
  static void sortStringers(const PlanarMap& theMap, NCollection_List<Planar>& theList);

protected:
  //! The whole run: 0, or 1 when the view shows nothing.
  int perform() override;

private:
  //! Sorts theOwner into the sets.
  void classify(const quorvane::handle<CafShapeOwner>& theOwner, const Bnd_Box& theScene);

  //! The annotation steps, in the order a run calls them.
  void performPlates(const Bnd_Box& theScene, const PlanarMap& thePlates);
  void performBottomPlates(const Bnd_Box& theScene, const PlanarMap& theBottomPlates);
  void performStiffeners(const Bnd_Box& theScene, const OwnerMap& theStiffeners);
  void performBottomStiffeners(const Bnd_Box& theScene, const OwnerMap& theBottomStiffeners);
  void performStringers(const PlanarMap& theStringers, bool theIsLeft);
  void performLeftStringers(const PlanarMap& theStringers) { performStringers(theStringers, true); }
  void performRightStringers(const PlanarMap& theStringers) { performStringers(theStringers, false); }
  void performBaseLine(const Bnd_Box& theScene);
  void performUpperDeck(const Bnd_Box& theScene);
  void performCenterLine(const Bnd_Box& theScene);
  void performInnerPlates(const Bnd_Box& theScene, const PlanarMap& theInnerPlates);

  //! A note in the section's plane, registered and displayed.
  quorvane::handle<PmiTempAnnotation> addNote(const TCollection_AsciiString& theText, const gp_Pnt& theAnchor,
                                              const gp_Pnt& theTextPoint, bool theToDisplay = true);
  //! Registers and displays a presentation of the section.
  void addPresentation(const quorvane::handle<PmiTempAnnotation>& thePrs);

  //! The run once the scene box is known, under the item's lock.
  void performInScene(const Bnd_Box& theScene, const NCollection_Sequence<quorvane::handle<CafShapeOwner>>& theOwners);
  //! Makes the inner plates the selection of the tree and the view.
  void selectInnerPlates();

  double x0() const { return myPlane.Location().X(); }
  gp_Ax2 cutAxes() const { return myPlane.Position().Ax2(); }

private:
  gp_Pln myPlane;
  Classes myClasses;
  quorvane::handle<PmiController> myPmi;
};

#endif
