#ifndef ActionDimensionAngle_HeaderFile
#define ActionDimensionAngle_HeaderFile

#include <ActionDimensionBase.h>
#include <ShapePrimitive.h>

//! The angle tool: the angle between two planar faces picked in the view,
//! shown as a temporary angular dimension and, on request, stored in the
//! document. A click takes the clicked face, or the face of the clicked
//! shape nearest to the picked point; a face that is not planar is refused.
class ActionDimensionAngle : public ActionDimensionBase
{
  Q_OBJECT
  Q_PROPERTY(int selections READ selections NOTIFY selectionsChanged)
  Q_PROPERTY(int indexFrom READ indexFrom WRITE setIndexFrom NOTIFY indexFromChanged)
  Q_PROPERTY(int indexTo READ indexTo WRITE setIndexTo NOTIFY indexToChanged)
public:
  explicit ActionDimensionAngle(QQuickItem* theParent = nullptr);
  ~ActionDimensionAngle() override;

  //! 0 without a first face, 1 with the first only, 2 with both.
  int selections() const;
  int indexFrom() const { return myIndexFrom; }
  int indexTo() const { return myIndexTo; }
  //! Stores and tells a changed value only.
  void setIndexFrom(int theIndex);
  void setIndexTo(int theIndex);

  //! The picked items (Shape the planar face, Point the picked point).
  const Data& From() const { return myFrom; }
  const Data& To() const { return myTo; }
  //! The highlights of the two faces.
  const quorvane::handle<ShapePrimitive>& FromPrimitive() const { return myFromPrimitive; }
  const quorvane::handle<ShapePrimitive>& ToPrimitive() const { return myToPrimitive; }

  //! Takes the candidate of the last click as the first face; the error
  //! text is cleared first, also without a candidate.
  Q_INVOKABLE void pickFrom();
  //! The same for the second face.
  Q_INVOKABLE void pickTo();
  //! Forgets the first face and its highlight.
  Q_INVOKABLE void clearSelectionFrom();
  //! Forgets the second face, its highlight, the temporary dimension and the output.
  Q_INVOKABLE void clearSelectionTo();
  //! Forgets both faces and takes the highlights and the temporary dimension
  //! out of the view; the output stays.
  Q_INVOKABLE void clearSelection();

public slots:
  bool isReadyToCreate() const override;
  void cancel() override;
  //! The angle between the two faces, seen from the viewer, in degrees
  //! rounded to 2 decimals; shown as the temporary dimension. A failure
  //! sets the error text, the output 0, and removes the temporary dimension.
  void computeMeasure() override;
  //! Stores the measured angle as a dimension of the document; "finalized"
  //! on success, the error text otherwise.
  void createPMI() override;
  //! A click in the view (render thread, item lock held): the planar face
  //! under it becomes the candidate; for a face that is not planar the
  //! selection is cleared and the error text set. Nothing once two faces
  //! are picked.
  void onPointReleased() override;

signals:
  void selectionsChanged();
  void indexFromChanged();
  void indexToChanged();

private:
  //! Moves the candidate into theItem and shows thePrimitive on its face.
  void pickInto(Data& theItem, const quorvane::handle<ShapePrimitive>& thePrimitive);

private:
  Data myFrom;
  Data myTo;
  quorvane::handle<ShapePrimitive> myFromPrimitive;
  quorvane::handle<ShapePrimitive> myToPrimitive;
  int myIndexFrom = 0;
  int myIndexTo = 0;
};

#endif
