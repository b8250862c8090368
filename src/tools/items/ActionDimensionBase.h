#ifndef ActionDimensionBase_HeaderFile
#define ActionDimensionBase_HeaderFile

#include <ActionBase.h>
#include <CafShapeOwner.h>

#include <AIS_InteractiveObject.hxx>
#include <Geom_Geometry.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_Label.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>

#include <QList>
#include <QString>
#include <QStringList>

class CmdAppItem;
class QMutex;
class V3d_View;
class VelkContext;

//! Common base of the interactive dimension tools (distance, angle,
//! radius): the dimension modes a panel offers, the candidate found under
//! the last click, the points, plane, value and text position of the last
//! measurement, the temporary dimension shown meanwhile, and what the tools
//! share to show and remove temporary objects and to pick faces.
//!
//! Threads: the tool lives on the GUI thread; onPointReleased() runs on the
//! render thread, directly connected to the application item's
//! pointReleased() signal, while the item's recursive mutex is held. It
//! writes only myPicked, which the GUI thread therefore reads under that
//! mutex (takePicked()).
class ActionDimensionBase : public ActionBase
{
  Q_OBJECT
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(int currentMode READ currentMode WRITE setCurrentMode NOTIFY currentModeChanged)
  Q_PROPERTY(QString activeModeName READ activeModeName NOTIFY currentModeChanged)
  Q_PROPERTY(double output READ output NOTIFY outputChanged)
  Q_PROPERTY(QStringList itemNames READ itemNames CONSTANT)
public:
  //! One entry of the mode list.
  struct DimensionMode
  {
    QString Name; //!< translated display name
  };

  //! One picked item. It counts as set exactly when Shape is not null.
  struct Data
  {
    TCollection_AsciiString Path;               //!< path id of the picked node
    TDF_Label Label;                            //!< the node's own label
    TopoDS_Shape Shape;                         //!< what the tool measures (face, vertex, edge)
    gp_Pnt Point;                               //!< the picked point
    TopoDS_Shape Vertex;                        //!< a second shape (the distance tool: a vertex at Point)
    quorvane::handle<Geom_Geometry> Geometry;   //!< the measured geometry (the radius tool: its circle)

    //! Nulls Shape, Vertex and Geometry; Path, Label and Point stay.
    void clear()
    {
      Shape.Nullify();
      Vertex.Nullify();
      Geometry.Nullify();
    }
    bool IsSet() const { return !Shape.IsNull(); }
  };

public:
  explicit ActionDimensionBase(QQuickItem* theParent = nullptr);
  ~ActionDimensionBase() override;

  const QString& name() const { return myName; }
  int currentMode() const { return myCurrentMode; }
  //! Stores theMode (no range test), resetData(), initData(), and tells it,
  //! also when the value did not change.
  void setCurrentMode(int theMode);
  //! The name of the current mode; empty outside the mode list.
  QString activeModeName() const;

  const gp_Pnt& Point1() const { return myPnt1; }
  const gp_Pnt& Point2() const { return myPnt2; }
  const gp_Pnt& Point3() const { return myPnt3; }
  const gp_Ax2& Plane() const { return myPlane; }
  const gp_Pnt& TextPosition() const { return myTextPosition; }
  //! The temporary dimension presentation, kept for the tool's whole life.
  const quorvane::handle<AIS_InteractiveObject>& Dimension() const { return myDimension; }
  //! A copy of the candidate of the last click, taken under the item's mutex.
  Data Picked() const;

  //! theValue rounded to theNbDecimals decimals, half away from zero.
  static double RoundValue(double theValue, int theNbDecimals);
  //! theLength in the kernel unit, rounded to 3 decimals in the display
  //! unit (so that small lengths shown in coarser units keep their digits).
  static double RoundLength(double theLength);

public slots:
  //! The names of the modes, in order.
  virtual QStringList itemNames() const;
  virtual void computeMeasure() = 0;
  virtual void createPMI() = 0;
  virtual double output() const { return myOutput; }
  //! Accepted from the panels and ignored: the picking state stays.
  virtual void selectItem(int theIndex);
  //! Takes the clicked item of the view into myPicked (render thread).
  virtual void onPointReleased() = 0;

  //! initViewerSelection().
  void initData() override;
  //! Empties the last error and tells it; clears the item's selection. The
  //! picked data, the measurement and the temporary objects stay.
  void resetData() override;
  //! The item's pointReleased() to onPointReleased(), directly.
  void initConnections() override;

signals:
  void currentModeChanged();
  void outputChanged();
  //! A dimension was made of the measurement.
  void finalized();
  //! A candidate was found under a click.
  void picked();

protected:
  //! The application item as the commands see it; null before it is set.
  CmdAppItem* appItem() const;
  //! The item's context and view; null without item or view.
  quorvane::handle<VelkContext> context() const;
  quorvane::handle<V3d_View> view() const;
  //! The item's recursive mutex; null without item.
  QMutex* itemMutex() const;

  //! When the context resolves the automatic selection mode to whole
  //! objects (one object imported), makes it resolve to faces and edges.
  void initViewerSelection();
  //! Clears the context's selection under the item's mutex, without a
  //! signal to the tree and without redrawing.
  void clearSelectedNoSync();
  //! Shows theObject (redisplays it when shown), unclipped by the view's planes.
  void displayPrs(const quorvane::handle<AIS_InteractiveObject>& theObject) const;
  //! Takes theObject out of the view when it is shown.
  void removePrs(const quorvane::handle<AIS_InteractiveObject>& theObject) const;
  //! The plane through the origin containing the direction thePnt1 ->
  //! thePnt2 that faces the viewer as squarely as it can.
  gp_Ax2 adaptPlaneToViewDir(const gp_Pnt& thePnt1, const gp_Pnt& thePnt2) const;
  //! The selected face, or the face of the selected shape nearest to the
  //! picked point; false when nothing usable is selected.
  bool selectedFace(quorvane::handle<CafShapeOwner>& theOwner, TopoDS_Face& theFace, gp_Pnt& thePoint) const;

  //! The candidate of the last click, copied and cleared under the item's
  //! mutex (the render thread writes it).
  Data takePicked();

protected:
  QList<DimensionMode> myModes;
  gp_Pnt myPnt1;
  gp_Pnt myPnt2;
  gp_Pnt myPnt3;
  gp_Ax2 myPlane;
  double myOutput = 0.0;
  gp_Pnt myTextPosition;
  quorvane::handle<AIS_InteractiveObject> myDimension;
  Data myPicked;
  QString myName;
  int myCurrentMode = 0;
};

#endif
