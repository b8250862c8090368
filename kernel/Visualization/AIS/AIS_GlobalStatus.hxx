#ifndef AIS_GlobalStatus_HeaderFile
#define AIS_GlobalStatus_HeaderFile

#include <AIS_DisplayStatus.hxx>
#include <Prs3d_Drawer.hxx>
#include <TColStd_ListOfInteger.hxx>

//! What an interactive context records about one of its objects: whether it
//! is shown, its display mode, its active selection modes, whether it is
//! highlighted as a whole (and with which style) and its layer index.
class AIS_GlobalStatus : public Standard_Transient
{
  QRV_DEFINE_RTTI(AIS_GlobalStatus, Standard_Transient)
public:
  AIS_GlobalStatus() = default;

  AIS_GlobalStatus(const AIS_DisplayStatus theStatus,
                   const Standard_Integer theDispMode,
                   const Standard_Integer theSelMode,
                   const Standard_Boolean theIsHilighted = Standard_False,
                   const Standard_Integer theLayerIndex = 0)
  : myStatus(theStatus), myDispMode(theDispMode), myLayerIndex(theLayerIndex), myIsHilit(theIsHilighted)
  {
    if (theSelMode != -1)
      mySelModes.Append(theSelMode);
  }

  AIS_DisplayStatus GraphicStatus() const { return myStatus; }
  void SetGraphicStatus(const AIS_DisplayStatus theStatus) { myStatus = theStatus; }

  Standard_Integer DisplayMode() const { return myDispMode; }
  void SetDisplayMode(const Standard_Integer theMode) { myDispMode = theMode; }

  //! The active selection modes, in activation order.
  const TColStd_ListOfInteger& SelectionModes() const { return mySelModes; }
  Standard_Boolean IsSModeIn(const Standard_Integer theMode) const { return mySelModes.Contains(theMode); }
  //! Adds the mode; false when it was already there.
  Standard_Boolean AddSelectionMode(const Standard_Integer theMode)
  {
    if (mySelModes.Contains(theMode))
      return Standard_False;
    mySelModes.Append(theMode);
    return Standard_True;
  }
  //! Removes the mode; false when it was not there.
  Standard_Boolean RemoveSelectionMode(const Standard_Integer theMode) { return mySelModes.Remove(theMode); }
  void ClearSelectionModes() { mySelModes.Clear(); }

  Standard_Boolean IsHilighted() const { return myIsHilit; }
  void SetHilightStatus(const Standard_Boolean theStatus) { myIsHilit = theStatus; }

  //! The style of the whole-object highlight (null: the context's).
  const quorvane::handle<Prs3d_Drawer>& HilightStyle() const { return myHiStyle; }
  void SetHilightStyle(const quorvane::handle<Prs3d_Drawer>& theStyle) { myHiStyle = theStyle; }

  Standard_Integer GetLayerIndex() const { return myLayerIndex; }
  void SetLayerIndex(const Standard_Integer theIndex) { myLayerIndex = theIndex; }

  Standard_Boolean IsSubIntensityOn() const { return mySubInt; }
  void SubIntensityOn() { mySubInt = Standard_True; }
  void SubIntensityOff() { mySubInt = Standard_False; }

private:
  TColStd_ListOfInteger mySelModes;
  quorvane::handle<Prs3d_Drawer> myHiStyle;
  AIS_DisplayStatus myStatus = AIS_DS_None;
  Standard_Integer myDispMode = 0;
  Standard_Integer myLayerIndex = 0;
  Standard_Boolean myIsHilit = Standard_False;
  Standard_Boolean mySubInt = Standard_False;
};

#endif
