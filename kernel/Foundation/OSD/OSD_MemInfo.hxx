#ifndef OSD_MemInfo_HeaderFile
#define OSD_MemInfo_HeaderFile

#include <TCollection_AsciiString.hxx>

//! Memory figures of the current process, read from /proc and the C heap.
//! A figure the system does not give reads as Standard_Size(-1).
class OSD_MemInfo
{
public:
  //! The figures, in this order (the numeric values are part of the interface).
  enum Counter : int
  {
    MemPrivate = 0,        //!< resident memory not shared with other processes
    MemVirtual,            //!< reserved address space
    MemWorkingSet,         //!< resident memory
    MemWorkingSetPeak,     //!< highest resident memory so far
    MemSwapUsage,          //!< swapped-out memory
    MemSwapUsagePeak,      //!< highest swap use (not given by Linux)
    MemHeapUsage,          //!< bytes allocated from the C heap and still in use
    MemCounter_NB
  };

  //! With theImmediateUpdate the figures are read at once.
  Standard_EXPORT explicit OSD_MemInfo(const Standard_Boolean theImmediateUpdate = Standard_True);

  Standard_Boolean IsActive(const Counter theCounter) const
  {
    return theCounter >= 0 && theCounter < MemCounter_NB && myActiveCounters[theCounter];
  }
  //! Chooses which figures Update() reads (all by default).
  Standard_EXPORT void SetActive(const Standard_Boolean theActive);
  void SetActive(const Counter theCounter, const Standard_Boolean theActive)
  {
    if (theCounter >= 0 && theCounter < MemCounter_NB)
      myActiveCounters[theCounter] = theActive;
  }

  //! Sets every figure to unknown.
  Standard_EXPORT void Clear();
  //! Reads the active figures again.
  Standard_EXPORT void Update();

  //! The figures as text, one per line.
  Standard_EXPORT TCollection_AsciiString ToString() const;

  //! The figure in bytes, Standard_Size(-1) when unknown.
  Standard_EXPORT Standard_Size Value(const Counter theCounter) const;
  //! The figure in MiB (rounded down), Standard_Size(-1) when unknown.
  Standard_EXPORT Standard_Size ValueMiB(const Counter theCounter) const;
  //! The figure in MiB, -1.0 when unknown.
  Standard_EXPORT Standard_Real ValuePreciseMiB(const Counter theCounter) const;

  //! ToString() of fresh figures.
  Standard_EXPORT static TCollection_AsciiString PrintInfo();

private:
  Standard_Size    myCounters[MemCounter_NB];
  Standard_Boolean myActiveCounters[MemCounter_NB];
};

#endif
