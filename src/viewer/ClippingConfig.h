#ifndef ClippingConfig_HeaderFile
#define ClippingConfig_HeaderFile

#include <Bnd_Box.hxx>
#include <Graphic3d_ClipPlane.hxx>
#include <Graphic3d_SequenceOfHClipPlane.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <vector>

class VelkDefaultStyle;

//! The clipping planes of the view. Owns six kernel clip planes (the same
//! objects for the whole run) and decides which are active: one to three
//! planes with given normals, six planes bounding a box, independent or
//! chained into one kernel chain, or a sequence given from outside (a
//! stored view). Keeps the scene box and the boxes derived from it, and the
//! first plane's position relative to the scene.
//!
//! A plane through p with normal n clips every x with n . (x - p) < 0; a
//! chain clips a point only when every plane of the chain clips it.
//! Directions are parallel (or opposite) within 1e-12 radians.
//!
//! The render thread gives the active sequence to the view whenever its
//! drawn state changed; every caller holds the application's view lock.
class ClippingConfig : public Standard_Transient
{
  QRV_DEFINE_RTTI(ClippingConfig, Standard_Transient)
public:
  //! Six planes, switched on, through the origin with normal +Y; no plane active.
  ClippingConfig();
  ~ClippingConfig() override;

  //! Activates the first theNbPlanes generated planes, chained (the
  //! sequence holds plane 0 heading the chain) or not (the sequence holds
  //! them all, unlinked). Always clears the move-together flag; a count
  //! outside 0..6 raises Standard_OutOfRange "Out of range number of
  //! clipping planes" before anything else changes. Unchanged count, chain
  //! flag and generated mode change nothing more; otherwise leaves the
  //! user-defined mode and switches box clipping off.
  void SetNbPlanes(int theNbPlanes, bool theToChain);

  //! Stores the scene box: the plane box widened by 1 % of its size on each
  //! side, the display box by 20 % with flat directions opened to a quarter
  //! of the largest size around the centre; resets the position to 0 but
  //! moves no plane. A void box leaves every derived box void.
  void SetSceneBndBox(const Bnd_Box& theBox);

  //! Copies the capping style of theStyle's capping plane onto every active
  //! plane and those chained behind it (material, texture and object-material
  //! flag only where they differ; the capping switch always); the capping
  //! texture is scaled by 100 / the largest scene dimension (1 for a void or
  //! degenerate box). Runs every frame.
  void ApplyCappingMaterial(const quorvane::handle<VelkDefaultStyle>& theStyle);

  //! Makes thePlanes (shared: later appends count) the active sequence and
  //! enters the user-defined mode; clears the move-together flag and box
  //! clipping. The generated planes are left as they are.
  void SetUserDefined(const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& thePlanes);

  //! One plane of normal theDir: a plane kept parallel or opposite keeps
  //! its point (opposite also turns the position's sign), otherwise it
  //! passes through the scene centre (the origin for a void box) at position 0.
  void SetDirection(const gp_Dir& theDir);
  //! Two or three planes, chained or not, by the same rule per plane (the
  //! position's sign follows the first plane).
  void SetDirections(bool theToChain, const gp_Dir& theDir1, const gp_Dir& theDir2);
  void SetDirections(bool theToChain, const gp_Dir& theDir1, const gp_Dir& theDir2, const gp_Dir& theDir3);

  //! Six planes bounding the box of the two corners, normals -X, +X, -Y, +Y,
  //! -Z, +Z: chained they point out of the box and remove its inside; not
  //! chained they point in and keep only its inside.
  void SetBoxClipping(bool theToChain, const gp_Pnt& theCorner1, const gp_Pnt& theCorner2);

  //! Moves the first active plane, keeping its normal n, through
  //! centre + n x (thePosition x largest scene size / 2); -1..1 spans the scene.
  void SetClipPlanePosition(double thePosition);

  //! After a plane of normal theDir moved in box clipping: the box is made
  //! again from the points of the generated planes along that axis, so a
  //! face dragged past its opposite swaps roles with it. Nothing otherwise.
  void ValidateBoxClipping(const gp_Dir& theDir);

  //! The coordinate a normal runs along: 1 x, 2 y, 3 z; 1 for an oblique one.
  static int planeCompInBox(const gp_Dir& theDir);

  //! The active sequence: what the view clips with.
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& ClipPlanes() const { return myClipPlanes; }
  //! Generated plane theIndex, 0..5.
  const quorvane::handle<Graphic3d_ClipPlane>& Plane(int theIndex) const { return myPlanes[theIndex]; }
  //! What the clipped picture depends on: the active sequence and its length, and for each of its planes
  //! and those chained behind it the plane, its equation and capping revisions and its two switches; and the
  //! scene box the capping texture is scaled to. Two equal states draw the same clipping, so the view needs
  //! the planes again (and a full redraw) only when the state changed.
  std::vector<size_t> DrawnState() const;
  //! Number of active planes, chained ones included. In the user-defined
  //! mode it is counted from the active sequence at the moment of the call,
  //! so planes appended after SetUserDefined count.
  int NbPlanes() const;
  bool ToChain() const { return myToChain; }
  bool IsUserDefined() const { return myIsUserDefined; }
  bool IsBoxClipping() const { return !myClipBox.IsVoid(); }

  const Bnd_Box& SceneBndBox() const { return mySceneBox; }
  //! The limit of dragging a plane.
  const Bnd_Box& PlaneBox() const { return myPlaneBox; }
  //! Where plane faces are drawn and picked.
  const Bnd_Box& DisplayBox() const { return myDisplayBox; }
  //! The box of box clipping; void when it is off.
  const Bnd_Box& ClipBox() const { return myClipBox; }
  //! The display box is a solid (every size above 1e-7): plane faces can
  //! be cut from it. Stands for the box solid of the display box.
  bool HasDisplaySolid() const { return myHasDisplaySolid; }
  //! Position of the first active plane relative to the scene box (0 centre, +-1 half the largest size).
  double Position() const { return myPosition; }

public:
  //! Dragging one plane moves the others by the same offset; cleared by
  //! every change of the plane count or mode.
  bool myToMoveTogether;

protected:
  //! theNbDirs (1..3) planes with these normals; each keeps its point when
  //! the count stays and every normal stays parallel or opposite.
  void setDirections(bool theToChain, const gp_Dir* theDirs, int theNbDirs);

protected:
  quorvane::handle<Graphic3d_ClipPlane> myPlanes[6];
  quorvane::handle<Graphic3d_SequenceOfHClipPlane> mySeqCache[2][7]; //!< by chained flag and count
  quorvane::handle<Graphic3d_SequenceOfHClipPlane> myClipPlanes;
  Bnd_Box mySceneBox;
  Bnd_Box myPlaneBox;
  Bnd_Box myDisplayBox;
  Bnd_Box myClipBox;
  bool myHasDisplaySolid;
  double myPosition;
  size_t mySceneRevision = 0; //!< counts the scene boxes stored
  int myNbPlanes;
  bool myToChain;
  bool myIsUserDefined;
};

#endif
