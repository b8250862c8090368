#ifndef ClippingPrs_HeaderFile
#define ClippingPrs_HeaderFile

#include <ClippingConfig.h>
#include <MeshAdaptorSensitive.h>
#include <VelkDraggablePresentation.h>

#include <AIS_InteractiveObject.hxx>
#include <Geom_Plane.hxx>
#include <NCollection_Array1.hxx>
#include <NCollection_Sequence.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <TopoDS_Shape.hxx>

//! The active clipping planes shown as translucent faces that can be
//! picked and dragged along their normals. A plane's face is its polygon
//! inside the configuration's display box, cut by the other planes: an
//! independent plane loses what the others clip away, a chained plane
//! keeps only the part behind the other planes of its chain (where the
//! chain removes material); in box clipping it is the clip box's rectangle
//! in that plane. Every face is convex and triangulated directly.
//!
//! Planes are numbered by walking the configuration's active sequence,
//! each element with its chain; a plane is shown when the first plane of
//! its element is on. The object is infinite, in the top layer, and
//! overrides the view's planes with an empty set so its faces are never
//! clipped. Render thread and drags, under the application's view lock.
class ClippingPrs : public AIS_InteractiveObject, public VelkDraggablePresentation
{
  QRV_DEFINE_RTTI(ClippingPrs, AIS_InteractiveObject)
public:
  //! Selection owner of one plane's face (priority 5).
  class ClippingPlnOwner : public SelectMgr_EntityOwner
  {
    QRV_DEFINE_RTTI(ClippingPrs::ClippingPlnOwner, SelectMgr_EntityOwner)
  public:
    ClippingPlnOwner(const quorvane::handle<ClippingPrs>& thePrs, Standard_Integer thePriority);

    //! Dynamic highlighting only (immediate mode): the face shaded with
    //! theStyle and its boundary, in the topmost layer. A selectable that is
    //! not a ClippingPrs sends "Internal Error within
    //! ClippingPrs::ClippingPlnOwner::HilightWithColor()!" (fail).
    void HilightWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                          const quorvane::handle<Prs3d_Drawer>& theStyle,
                          const Standard_Integer theMode = 0) override;
    void Unhilight(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                   const Standard_Integer theMode = 0) override {}
    void Clear(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const Standard_Integer theMode = 0) override {}

  public:
    TopoDS_Shape myShape; //!< the face this owner stands for
  };

  //! One active plane; default-constructed empty.
  struct PlaneData
  {
    quorvane::handle<ClippingPlnOwner> Owner;                  //!< made once per entry
    quorvane::handle<MeshAdaptorSensitiveTriangulation> Sensitive; //!< pickable triangles, made once per entry
    quorvane::handle<Geom_Plane> Plane;                        //!< the plane as last built
    NCollection_Sequence<gp_Pnt> Polygon;                      //!< corners of the face in order; empty when nothing shows
    TopoDS_Shape Shape;                                        //!< the face drawn and picked; null when nothing shows
  };

public:
  //! Main drawer: plane colour RGB (0, 0.6, 0.8), plastic at transparency
  //! 0.8, polygon offset (fill, 2, 0), blended alpha with cut-off 0.5, black
  //! boundaries; selection drawer orange (plastic at 0.6) in the object's
  //! layer; dynamic drawer CYAN1 in the top layer.
  explicit ClippingPrs(const quorvane::handle<ClippingConfig>& theConfig);
  ~ClippingPrs() override;

  //! Every frame. Takes the object out of theCtx when the configuration has
  //! no active plane or no scene box, or when hidden. Otherwise rebuilds the
  //! faces when a plane's equation changed (exact comparison), the count
  //! changed or after a drag, and displays the object (mode 0, status
  //! none, no redraw) with selection mode 0 active only when theToSelect.
  void Display(const quorvane::handle<AIS_InteractiveContext>& theCtx,
               const quorvane::handle<V3d_View>& theView,
               bool theToSelect);

  //! Drag of a plane face: start picks the plane under the pointer and the
  //! depth of the picked point; updates move the plane along its normal by
  //! the pointer's offset unprojected at that depth (none below 3 pixels),
  //! kept inside the plane box, then validate box clipping and, with the
  //! move-together flag, move the other shown planes by the same offset;
  //! stop and abort release the plane and rebuild at the next Display.
  void DragObject(const quorvane::handle<ZelDocument>& theDoc,
                  const quorvane::handle<VelkContext>& theCtx,
                  const quorvane::handle<V3d_View>& theView,
                  const quorvane::handle<AIS_InteractiveObject>& theDragged,
                  const NCollection_Vec2<int>& theFrom,
                  const NCollection_Vec2<int>& theTo,
                  AIS_DragAction theAction) override;

  Standard_Boolean AcceptDisplayMode(Standard_Integer theMode) const override { return theMode == 0; }

  const quorvane::handle<ClippingConfig>& Config() const { return myConfig; }
  const NCollection_Array1<PlaneData>& PlanesData() const { return myPlaneData; }
  //! The plane being dragged; null otherwise.
  const quorvane::handle<Graphic3d_ClipPlane>& DraggedPlane() const { return myDraggedPlane; }
  bool ToRecompute() const { return myToRecompute; }

protected:
  //! Faces of the shown planes with their boundaries (the dragged plane in
  //! the selection drawer); nothing while a rebuild is pending. The first
  //! group's box is the display box.
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               Standard_Integer theMode) override;
  //! Mode 0: the sensitive set of every shown plane.
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override;

  //! The face of plane theIndex (whose element starts with theChainHead):
  //! its polygon in the display box (nothing without a display solid), cut
  //! by the other shown planes as the class comment says.
  void computePlaneShape(PlaneData& thePlane, const quorvane::handle<Graphic3d_ClipPlane>& theChainHead, int theIndex);
  //! Box clipping: the clip box's rectangle in the plane.
  void computeBoxPlaneShape(PlaneData& thePlane);
  //! The pickable triangles of the face, 1 % of the scene diagonal behind
  //! the plane, with the display box as their box; empty without a face.
  void computePlaneSelection(PlaneData& thePlane);

  //! The convex polygon where thePlane crosses theBox, ordered around the
  //! plane's normal; empty when they do not meet in an area.
  static NCollection_Sequence<gp_Pnt> planeInBox(const gp_Pln& thePlane, const Bnd_Box& theBox);
  //! Cuts a convex polygon by the half-space that theCut keeps
  //! (n . (x - p) >= 0), or with theToReverse by the half-space it clips.
  static void clipPolygon(NCollection_Sequence<gp_Pnt>& thePolygon, const gp_Pln& theCut, bool theToReverse);
  //! A face on thePlane bounded by thePolygon with its fan triangulation;
  //! null for fewer than three corners.
  static TopoDS_Shape makePolygonFace(const quorvane::handle<Geom_Plane>& thePlane,
                                      const NCollection_Sequence<gp_Pnt>& thePolygon);

protected:
  quorvane::handle<ClippingConfig> myConfig;
  NCollection_Array1<PlaneData> myPlaneData;
  quorvane::handle<Graphic3d_ClipPlane> myDraggedPlane;
  gp_Pnt myDragStartPnt;
  double myDragDepth;
  bool myToRecompute;

public:
  //! Set by the "isClipPlaneVisible" option and the section tool: the
  //! object is taken out of the context.
  bool myToHide;
};

#endif
