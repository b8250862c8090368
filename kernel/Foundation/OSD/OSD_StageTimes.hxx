#ifndef OSD_StageTimes_HeaderFile
#define OSD_StageTimes_HeaderFile

#include <Standard_Macro.hxx>

//! Wall time and resident memory of one stage of a long run (reading,
//! translating, meshing, writing), written to the standard error when the
//! environment variable ZELVORA_STAGE_TIMES is set to anything but "0":
//! "[stage NAME: 1.234 s, resident 100 MiB, peak 120 MiB]" when the object
//! goes. Nothing is measured or written otherwise.
class OSD_StageTimes
{
public:
  //! True when the stages are to be written (the variable is read once).
  Standard_EXPORT static bool IsOn();

  //! Starts measuring the stage theName (a literal: the text is kept).
  Standard_EXPORT explicit OSD_StageTimes(const char* theName);

  //! Writes the stage's line.
  Standard_EXPORT ~OSD_StageTimes();

  OSD_StageTimes(const OSD_StageTimes&) = delete;
  OSD_StageTimes& operator=(const OSD_StageTimes&) = delete;

private:
  const char* myName;
  double myStart;
};

#endif
