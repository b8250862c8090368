#ifndef Graphic3d_ClipPlane_HeaderFile
#define Graphic3d_ClipPlane_HeaderFile

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_BndBox3d.hxx>
#include <Graphic3d_ClipState.hxx>
#include <Graphic3d_Vec4.hxx>
#include <gp_Pln.hxx>

//! A clipping plane with its capping settings. The equation (A, B, C, D)
//! keeps the points with A x + B y + C z + D >= 0 and clips the others.
//!
//! Planes can be chained: a chain clips a point only when every plane of the
//! chain clips it, so a chain removes the intersection of the clipped
//! half-spaces (a corner cut out of the model) while separate planes remove
//! their union. Capping fills the section of closed objects with the
//! capping aspect; its flags tell which parts of the aspect come from the
//! clipped object instead.
class Graphic3d_ClipPlane : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_ClipPlane, Standard_Transient)
public:
  typedef Graphic3d_Vec4d Equation;

  //! Parts of the capping aspect taken from the clipped object.
  enum CappingFlags : int
  {
    CappingFlags_None           = 0x00, //!< everything from the plane's aspect
    CappingFlags_ObjectMaterial = 0x01, //!< the object's material
    CappingFlags_ObjectTexture  = 0x02, //!< the object's texture
    CappingFlags_ObjectShader   = 0x08, //!< the object's shading program
    CappingFlags_ObjectAspect   = CappingFlags_ObjectMaterial | CappingFlags_ObjectTexture | CappingFlags_ObjectShader
  };

public:
  //! The plane z = 0 keeping z >= 0, on, without capping.
  Graphic3d_ClipPlane();
  explicit Graphic3d_ClipPlane(const Equation& theEquation);
  explicit Graphic3d_ClipPlane(const gp_Pln& thePlane);
  //! A copy of the equation and of every setting, with a copy of the
  //! capping aspect and outside any chain.
  Graphic3d_ClipPlane(const Graphic3d_ClipPlane& theOther);

  //! Same as the copy constructor.
  virtual quorvane::handle<Graphic3d_ClipPlane> Clone() const;

  //! Unique identifier, "Graphic3d_ClipPlane_" followed by a counter.
  const TCollection_AsciiString& GetId() const { return myId; }

  void SetEquation(const gp_Pln& thePlane);
  void SetEquation(const Equation& theEquation);
  const Equation& GetEquation() const { return myEquation; }
  //! The equation of the opposite half-space.
  const Equation& ReversedEquation() const { return myEquationRev; }
  //! The plane of the equation, its normal towards the kept side.
  const gp_Pln& ToPlane() const { return myPlane; }

  Standard_Boolean IsOn() const { return myIsOn; }
  void SetOn(Standard_Boolean theIsOn);

  // Chains -----------------------------------------------------------------

  //! True when another plane follows this one in a chain.
  Standard_Boolean IsChain() const { return !myNextInChain.IsNull(); }
  const quorvane::handle<Graphic3d_ClipPlane>& ChainNextPlane() const { return myNextInChain; }
  //! The plane this one follows, null for the head of a chain.
  Graphic3d_ClipPlane* ChainPreviousPlane() const { return myPrevInChain; }
  //! Number of planes from this one to the end of its chain (1 without a chain).
  Standard_Integer NbChainNextPlanes() const { return myChainLenFwd; }
  //! Makes thePlane follow this one (null ends the chain here). A plane
  //! that already follows another is taken out of that chain first; a
  //! plane that would close a loop is refused (false).
  Standard_Boolean SetChainNextPlane(const quorvane::handle<Graphic3d_ClipPlane>& thePlane);

  // Probes -----------------------------------------------------------------

  //! In when the point is kept by this plane alone, Out when clipped.
  Graphic3d_ClipState ProbePointHalfspace(const Graphic3d_Vec4d& thePoint) const
  {
    return myEquation.Dot(thePoint) < 0.0 ? Graphic3d_ClipState_Out : Graphic3d_ClipState_In;
  }
  //! In when the whole box is kept by this plane alone, Out when all clipped, On when cut.
  Graphic3d_ClipState ProbeBoxHalfspace(const Graphic3d_BndBox3d& theBox) const;

  //! Against the whole chain: In when some plane keeps the point, Out otherwise.
  Graphic3d_ClipState ProbePoint(const Graphic3d_Vec4d& thePoint) const;
  //! Against the whole chain: In when some plane keeps the whole box, Out
  //! when every plane clips all of it, On otherwise.
  Graphic3d_ClipState ProbeBox(const Graphic3d_BndBox3d& theBox) const;

  Standard_Boolean IsPointOutHalfspace(const Graphic3d_Vec4d& thePoint) const { return myEquation.Dot(thePoint) < 0.0; }
  Standard_Boolean IsBoxFullOutHalfspace(const Graphic3d_BndBox3d& theBox) const;
  Standard_Boolean IsBoxFullInHalfspace(const Graphic3d_BndBox3d& theBox) const;

  // Capping ----------------------------------------------------------------

  Standard_Boolean IsCapping() const { return myIsCapping; }
  void SetCapping(Standard_Boolean theIsOn);

  //! The aspect capping faces are filled with.
  const quorvane::handle<Graphic3d_AspectFillArea3d>& CappingAspect() const { return myAspect; }
  //! Replaces the capping aspect (null is ignored).
  void SetCappingAspect(const quorvane::handle<Graphic3d_AspectFillArea3d>& theAspect);

  const Graphic3d_MaterialAspect& CappingMaterial() const { return myAspect->FrontMaterial(); }
  //! The material of both faces of the capping; its colour becomes the interior colour.
  void SetCappingMaterial(const Graphic3d_MaterialAspect& theMat);

  Quantity_Color CappingColor() const { return myAspect->InteriorColor(); }
  void SetCappingColor(const Quantity_Color& theColor);

  //! The texture of the capping, null without one.
  quorvane::handle<Graphic3d_TextureMap> CappingTexture() const { return myAspect->TextureMap(); }
  //! Sets the capping texture and switches texture mapping on (off for null).
  void SetCappingTexture(const quorvane::handle<Graphic3d_TextureMap>& theTexture);

  //! Predefined hatch type of the capping (Graphic3d_HatchStyle::Type).
  Standard_Integer CappingHatch() const
  {
    return myAspect->HatchStyle().IsNull() ? Graphic3d_HatchStyle::Type_Solid : myAspect->HatchStyle()->HatchType();
  }
  void SetCappingHatch(Standard_Integer theStyle);
  const quorvane::handle<Graphic3d_HatchStyle>& CappingCustomHatch() const { return myAspect->HatchStyle(); }
  void SetCappingCustomHatch(const quorvane::handle<Graphic3d_HatchStyle>& theStyle);

  Standard_Boolean IsHatchOn() const { return myAspect->InteriorStyle() == Aspect_IS_HATCH; }
  void SetCappingHatchOn();
  void SetCappingHatchOff();

  Standard_Integer CappingFlagsValue() const { return myFlags; }
  Standard_Boolean ToUseObjectMaterial() const { return (myFlags & CappingFlags_ObjectMaterial) != 0; }
  void SetUseObjectMaterial(Standard_Boolean theToUse) { setCappingFlag(theToUse, CappingFlags_ObjectMaterial); }
  Standard_Boolean ToUseObjectTexture() const { return (myFlags & CappingFlags_ObjectTexture) != 0; }
  void SetUseObjectTexture(Standard_Boolean theToUse) { setCappingFlag(theToUse, CappingFlags_ObjectTexture); }
  Standard_Boolean ToUseObjectShader() const { return (myFlags & CappingFlags_ObjectShader) != 0; }
  void SetUseObjectShader(Standard_Boolean theToUse) { setCappingFlag(theToUse, CappingFlags_ObjectShader); }
  //! True when material, texture and shading program all come from the object.
  Standard_Boolean ToUseObjectProperties() const { return (myFlags & CappingFlags_ObjectAspect) == CappingFlags_ObjectAspect; }
  void SetUseObjectProperties(Standard_Boolean theToUse) { setCappingFlag(theToUse, CappingFlags_ObjectAspect); }
  //! True when the plane's own capping aspect replaces the object's entirely.
  Standard_Boolean ToOverrideCappingAspect() const { return (myFlags & CappingFlags_ObjectAspect) == 0; }

  //! Sets or clears the bits of theFlags.
  void setCappingFlag(Standard_Boolean theToUse, Standard_Integer theFlags);

  // Change counters, so that the driver re-uploads only what changed.
  unsigned int MCountEquation() const { return myEquationMod; }
  unsigned int MCountAspect() const { return myAspectMod; }

private:
  void makeId();
  void init(const Equation& theEquation);
  void updateInversedPlane();
  void updateChainLen();

private:
  quorvane::handle<Graphic3d_AspectFillArea3d> myAspect;
  quorvane::handle<Graphic3d_ClipPlane> myNextInChain;
  Graphic3d_ClipPlane* myPrevInChain; //!< not counted: the previous plane owns this one
  TCollection_AsciiString myId;
  gp_Pln myPlane;
  Equation myEquation;
  Equation myEquationRev;
  Standard_Integer myChainLenFwd;
  Standard_Integer myFlags;
  unsigned int myEquationMod;
  unsigned int myAspectMod;
  Standard_Boolean myIsOn;
  Standard_Boolean myIsCapping;
};

#endif
