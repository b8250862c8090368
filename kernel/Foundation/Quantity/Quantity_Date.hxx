#ifndef Quantity_Date_HeaderFile
#define Quantity_Date_HeaderFile

#include <Standard_TypeDef.hxx>

//! A date and time of day, to the microsecond, from January 1, 1979 00:00 on.
//! No time zone is attached: the parts are stored as given.
class Quantity_Date
{
public:
  //! January 1, 1979, 00:00:00.
  Quantity_Date() : mySec(0), myUSec(0) {}

  //! Raises Quantity_DateDefinitionError when IsValid() is false for the parts.
  Standard_EXPORT Quantity_Date(const Standard_Integer theMonth, const Standard_Integer theDay,
                                const Standard_Integer theYear, const Standard_Integer theHour,
                                const Standard_Integer theMinute, const Standard_Integer theSecond,
                                const Standard_Integer theMilliSecond = 0,
                                const Standard_Integer theMicroSecond = 0);

  Standard_EXPORT void Values(Standard_Integer& theMonth, Standard_Integer& theDay, Standard_Integer& theYear,
                              Standard_Integer& theHour, Standard_Integer& theMinute, Standard_Integer& theSecond,
                              Standard_Integer& theMilliSecond, Standard_Integer& theMicroSecond) const;

  //! Raises Quantity_DateDefinitionError when IsValid() is false for the parts.
  Standard_EXPORT void SetValues(const Standard_Integer theMonth, const Standard_Integer theDay,
                                 const Standard_Integer theYear, const Standard_Integer theHour,
                                 const Standard_Integer theMinute, const Standard_Integer theSecond,
                                 const Standard_Integer theMilliSecond = 0,
                                 const Standard_Integer theMicroSecond = 0);

  Standard_EXPORT Standard_Integer Year() const;
  Standard_EXPORT Standard_Integer Month() const;
  Standard_EXPORT Standard_Integer Day() const;
  Standard_Integer Hour() const { return Standard_Integer(mySec % 86400 / 3600); }
  Standard_Integer Minute() const { return Standard_Integer(mySec % 3600 / 60); }
  Standard_Integer Second() const { return Standard_Integer(mySec % 60); }
  Standard_Integer MilliSecond() const { return myUSec / 1000; }
  Standard_Integer MicroSecond() const { return myUSec % 1000; }

  Standard_Boolean IsEqual(const Quantity_Date& theOther) const
  {
    return mySec == theOther.mySec && myUSec == theOther.myUSec;
  }
  Standard_Boolean IsEarlier(const Quantity_Date& theOther) const
  {
    return mySec < theOther.mySec || (mySec == theOther.mySec && myUSec < theOther.myUSec);
  }
  Standard_Boolean IsLater(const Quantity_Date& theOther) const { return theOther.IsEarlier(*this); }
  bool operator==(const Quantity_Date& theOther) const { return IsEqual(theOther); }
  bool operator<(const Quantity_Date& theOther) const { return IsEarlier(theOther); }
  bool operator>(const Quantity_Date& theOther) const { return IsLater(theOther); }

  //! Month 1-12, day within the month, year 1979 or later, hour 0-23,
  //! minute and second 0-59, milli- and microseconds 0-999.
  Standard_EXPORT static Standard_Boolean IsValid(const Standard_Integer theMonth, const Standard_Integer theDay,
                                                  const Standard_Integer theYear, const Standard_Integer theHour,
                                                  const Standard_Integer theMinute, const Standard_Integer theSecond,
                                                  const Standard_Integer theMilliSecond = 0,
                                                  const Standard_Integer theMicroSecond = 0);

  //! The date theSeconds after 1970-01-01 00:00 (plus theMicroSeconds).
  //! Times before 1979 give the earliest date. Never raises and never
  //! allocates, so that it may serve inside a signal handler.
  Standard_EXPORT static Quantity_Date FromUnixTime(const long long theSeconds,
                                                    const Standard_Integer theMicroSeconds = 0);

  static Standard_Boolean IsLeap(const Standard_Integer theYear)
  {
    return (theYear % 4 == 0 && theYear % 100 != 0) || theYear % 400 == 0;
  }

private:
  long long        mySec;  //!< seconds since 1979-01-01 00:00
  Standard_Integer myUSec; //!< microseconds within the second
};

#endif
