#ifndef ActionDimensionDistance_HeaderFile
#define ActionDimensionDistance_HeaderFile

#include <ActionDimensionBase.h>
#include <ShapePrimitive.h>

//! The distance tool: the distance between two points picked on shapes of
//! the view, shown as a temporary linear dimension in a plane facing the
//! viewer and, on request, stored in the document as a linear distance
//! dimension. A click counts only by its picked point: the tool keeps the
//! clicked node (the dimension's reference) and a vertex made at the point.
class ActionDimensionDistance : public ActionDimensionBase
{
  Q_OBJECT
  Q_PROPERTY(int selections READ selections NOTIFY selectionsChanged)
  Q_PROPERTY(int indexFrom READ indexFrom WRITE setIndexFrom NOTIFY indexFromChanged)
  Q_PROPERTY(int indexTo READ indexTo WRITE setIndexTo NOTIFY indexToChanged)
public:
  explicit ActionDimensionDistance(QQuickItem* theParent = nullptr);
  ~ActionDimensionDistance() override;

  //! 0 without a first point, 1 with the first only, 2 with both.
  int selections() const;
  int indexFrom() const { return myIndexFrom; }
  int indexTo() const { return myIndexTo; }
  //! Store the value and tell it, only when it differs.
  void setIndexFrom(int theIndex);
  void setIndexTo(int theIndex);

  //! The picked items as the picks left them, and the measured ones.
  const Data& FromPicked() const { return myFromPicked; }
  const Data& ToPicked() const { return myToPicked; }
  const Data& From() const { return myFrom; }
  const Data& To() const { return myTo; }
  const quorvane::handle<ShapePrimitive>& FromPrimitive() const { return myFromPrimitive; }
  const quorvane::handle<ShapePrimitive>& ToPrimitive() const { return myToPrimitive; }

  //! The name a dimension of theValue gets: "Distance <theValue>", six significant digits.
  static QString DimensionName(double theValue);

public slots:
  bool isReadyToCreate() const override;
  //! Ends the tool in the application item, then resetData().
  void cancel() override;
  //! Measures between the two points and shows the temporary dimension;
  //! the error text tells why nothing is shown.
  void computeMeasure() override;
  //! Stores the measurement as a dimension of the document; on failure
  //! the error text says so and finalized() is not emitted.
  void createPMI() override;
  //! Takes the clicked node and point into the candidate (render thread);
  //! ignored unless active and not ready.
  void onPointReleased() override;

  //! The candidate becomes the first (second) point.
  void pickFrom();
  void pickTo();
  //! Forgets the first (second) point and takes its highlight out of the view;
  //! the second also takes the temporary dimension out and zeroes the output.
  void clearSelectionFrom();
  void clearSelectionTo();
  //! Forgets both points and takes the highlights and the temporary
  //! dimension out of the view; the output stays.
  void clearSelection();

signals:
  void selectionsChanged();
  void indexFromChanged();
  void indexToChanged();

private:
  //! The candidate into thePicked and theMeasured, shown by thePrimitive.
  void pick(Data& thePicked, Data& theMeasured, const quorvane::handle<ShapePrimitive>& thePrimitive);
  //! Measures into myOutput and the points; the error text when nothing is to be shown.
  bool measure();

private:
  quorvane::handle<ShapePrimitive> myFromPrimitive;
  quorvane::handle<ShapePrimitive> myToPrimitive;
  int myIndexFrom = 0;
  int myIndexTo = 0;
  Data myFromPicked;
  Data myToPicked;
  Data myFrom;
  Data myTo;
};

#endif
