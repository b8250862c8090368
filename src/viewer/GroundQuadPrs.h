#ifndef GroundQuadPrs_HeaderFile
#define GroundQuadPrs_HeaderFile

#include <VelkDynamicsCollisionBody.h>
#include <VelkDynamicsPresentation.h>

#include <AIS_InteractiveObject.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <TCollection_AsciiString.hxx>

//! The floor under the model: a square of side twice the scene's largest
//! size, centred under the scene one tenth of its height below it, plain
//! silver or stretched once with an image, invisible from below. It is also
//! an infinite static plane of the physics world at the same height, so
//! falling parts and the walking character stand on it. Drawn only in
//! display mode 1 and only with a scene box; infinite (fitting ignores it);
//! not selectable. Changed and computed under the application's view lock.
class GroundQuadPrs : public AIS_InteractiveObject, public VelkDynamicsPresentation
{
  QRV_DEFINE_RTTI(GroundQuadPrs, AIS_InteractiveObject)
public:
  //! Display mode 1, infinite.
  GroundQuadPrs();
  //! Takes the body out of its world first.
  ~GroundQuadPrs() override;

  //! A body (made on first use) holding a plane of normal +Z at the floor's
  //! centre, added to the context's world; nothing for a void box.
  void ComputeDynamics(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theToReset) override;
  //! Takes the body out of the world and empties it; the body is kept for the next ComputeDynamics.
  void ClearDynamics(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theToReset) override;

  //! The floor's centre (cx, cy, min z - 0.1 x height) and half side (the
  //! box's largest size) for BndBox; false for a void box.
  bool FloorPlacement(gp_Pnt& theCentre, double& theHalfSide) const;

protected:
  //! Mode 1 with a scene box: six vertices with normals and texels, silver
  //! without a texture path, else a physically based grey with the image
  //! (a broken or missing image gives a message and an untextured floor).
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override {}

private:
  //! Texture from TexturePath unless made already; false when the image cannot be read (tried and told once per path).
  bool ensureTexture();

public:
  Bnd_Box BndBox;                                   //!< the scene box the floor follows
  TCollection_AsciiString TexturePath;              //!< image of the floor; empty for none
  quorvane::handle<Graphic3d_Texture2Dmanual> Texture; //!< made from TexturePath; released by whoever changes the path
  quorvane::handle<VelkDynamicsCollisionBody> CollisionBody; //!< made on first use

private:
  TCollection_AsciiString myFailedPath; //!< image already reported unreadable
};

#endif
