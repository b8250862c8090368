#ifndef ActionAdvancedSection_HeaderFile
#define ActionAdvancedSection_HeaderFile

#include <ActionBase.h>

#include <Graphic3d_ClipPlane.hxx>

class CmdAppItem;

//! The advanced section tool, for plate-and-stiffener models whose meshes
//! carry an elemental "Thickness": a slab of two clipping planes across X
//! (one plane in hull mode) moved by a slider or by dragging a plane, the
//! section command run at its position, and its annotations cleared.
class ActionAdvancedSection : public ActionBase
{
  Q_OBJECT
  Q_PROPERTY(double paramX READ paramX WRITE SetParameterX NOTIFY paramXChanged)
  Q_PROPERTY(double isVisiblePlane READ isVisiblePlane WRITE setVisiblePlane NOTIFY visiblePlaneChanged)
  Q_PROPERTY(double toShowHull READ toShowHull WRITE setShowHull NOTIFY showHullChanged)
public:
  explicit ActionAdvancedSection(QQuickItem* theParent = nullptr);

  double paramX() const { return myParamX; }
  //! Moves the section to theX (not clamped to the slider's range).
  void SetParameterX(double theX);
  double isVisiblePlane() const { return myIsVisiblePlane ? 1.0 : 0.0; }
  //! A non-zero value shows the planes and lets them be dragged.
  void setVisiblePlane(double theValue);
  double toShowHull() const { return myToShowHull ? 1.0 : 0.0; }
  //! A non-zero value: one plane instead of a slab.
  void setShowHull(double theValue);

  Q_INVOKABLE double parameterXLower() const { return myXLower; }
  Q_INVOKABLE double parameterXUpper() const { return myXUpper; }

  //! Half the slab's thickness: 100 millimetres in the document's unit.
  static double planeShift();

  //! Runs the section command at the section's position; without a clipping
  //! plane in the view, sets the last error and runs nothing.
  Q_INVOKABLE void onApply();
  //! Removes the section annotations.
  Q_INVOKABLE void onClear();

  //! Places the planes at the section's position.
  void UpdatePresentation();

public slots:
  bool isReadyToCreate() const override { return myIsReady; }
  //! The slider's range and position from the scene box, the planes, and
  //! whether the document has the "Thickness" property.
  void initData() override;
  //! Removes the planes; the annotations stay.
  void resetData() override;
  void cancel() override;
  //! Follows a dragged clipping plane.
  void onObjectDragged(int theAction);

signals:
  void paramXChanged();
  void paramXChangedExternal();
  void visiblePlaneChanged();
  void showHullChanged();

private:
  CmdAppItem* appItem() const;
  //! The section's position taken from thePlane.
  void updateXFromPlane(const quorvane::handle<Graphic3d_ClipPlane>& thePlane);

private:
  double myParamX = 0.5;
  double myXLower = 0.0;
  double myXUpper = 1.0;
  bool myIsReady = false;
  bool myIsVisiblePlane = true;
  bool mySavedPlaneHidden = true;
  bool myToShowHull = false;
  QMetaObject::Connection myDragConnection;
};

#endif
