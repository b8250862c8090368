#ifndef ActionDimensionRadius_HeaderFile
#define ActionDimensionRadius_HeaderFile

#include <ActionDimensionBase.h>
#include <ShapePrimitive.h>

#include <TopoDS_Edge.hxx>

//! The radius tool: the radius of a circular edge picked in the view,
//! shown as a temporary radial dimension beside the circle and, on
//! request, stored in the document as a radius or a diameter. A click takes
//! the clicked edge when it is a circle, or the circular edge of the
//! clicked shape nearest to the picked point.
class ActionDimensionRadius : public ActionDimensionBase
{
  Q_OBJECT
  Q_PROPERTY(int selections READ selections NOTIFY selectionsChanged)
  Q_PROPERTY(double toCreateDiameter READ toCreateDiameter WRITE setCreateDiameter NOTIFY createDiameterChanged)
public:
  explicit ActionDimensionRadius(QQuickItem* theParent = nullptr);
  ~ActionDimensionRadius() override;

  //! 1 with a picked edge, else 0.
  int selections() const { return myEdge.Shape.IsNull() ? 0 : 1; }
  //! 1.0 when a diameter is shown and stored, else 0.0.
  double toCreateDiameter() const { return myToCreateDiameter ? 1.0 : 0.0; }
  //! Any value other than 0.0 (NaN too) asks for a diameter; told every time.
  void setCreateDiameter(double theValue);

  //! The picked item: Shape the circular edge, Point the picked point,
  //! Geometry the circle of the last successful measurement.
  const Data& Edge() const { return myEdge; }
  //! The highlight of the picked edge.
  const quorvane::handle<ShapePrimitive>& Primitive() const { return myPrimitive; }

  //! Takes the candidate of the last click as the edge; the error text is
  //! cleared first, also without a candidate.
  Q_INVOKABLE void pick();
  //! Forgets the edge and takes its highlight and the temporary dimension
  //! out of the view; the output stays.
  Q_INVOKABLE void clearSelection();

  //! The circular edge under the last pick: the selected edge when its
  //! curve is a circle, else the circular edge of the selected shape
  //! nearest to the picked point (the first of equal distances).
  bool selectedEdge(quorvane::handle<CafShapeOwner>& theOwner, TopoDS_Edge& theEdge, gp_Pnt& thePoint) const;

public slots:
  bool isReadyToCreate() const override { return !myEdge.Shape.IsNull(); }
  void cancel() override;
  //! The radius of the edge rounded to 2 decimals of the display unit, kept
  //! in the document's unit, and shown as the temporary dimension (its
  //! value doubled for a diameter). A failure sets the error text.
  void computeMeasure() override;
  //! Stores the measured circle as a radius or diameter dimension of the
  //! document; "finalized" on success, the error text otherwise (also
  //! without a measured circle, when nothing is run).
  void createPMI() override;
  //! A click in the view (render thread, item lock held): the circular
  //! edge under it becomes the candidate; without one the candidate is cleared.
  void onPointReleased() override;

signals:
  void selectionsChanged();
  void createDiameterChanged();

private:
  quorvane::handle<ShapePrimitive> myPrimitive;
  Data myEdge;
  bool myToCreateDiameter = false;
};

#endif
