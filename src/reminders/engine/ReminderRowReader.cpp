#include "ReminderRowReader.h"

#include "base/ByteText.h"
#include "store/DbRecordset.h"

namespace tavrin {

namespace {

constexpr std::array<QStringView, 35> ColumnNames = {
    u"id",     u"ksdate", u"jsdate", u"kstime", u"jstime", u"txdate", u"txfs",   u"txrw",   u"cfsj",
    u"cfdw",   u"tqsj",   u"tqdw",   u"txweek", u"notxweek", u"txmonth", u"nlyear", u"txdays", u"txlx",
    u"txbt",   u"txnr",   u"txyy",   u"txcx",   u"txwy",   u"nlry",   u"cfcs",   u"cfjs",   u"cfcsdw",
    u"bytx",   u"txzt",   u"xctx",   u"djsj",   u"gbcksj", u"gjys",   u"qzzx",   u"txdz",
};

} // namespace

ReminderRowReader::ReminderRowReader(const DbRecordset& recordset) : m_recordset(recordset)
{
    for (size_t i = 0; i < ColumnNames.size(); ++i) {
        m_index[i] = recordset.fieldIndex(ColumnNames[i]);
    }
}

QString ReminderRowReader::text(Column column) const
{
    return m_recordset.field(m_index[column]).toText();
}

int32_t ReminderRowReader::number(Column column) const
{
    return m_recordset.field(m_index[column]).toInt32();
}

DateTime ReminderRowReader::moment(Column column) const
{
    return m_recordset.field(m_index[column]).toDateTime();
}

void ReminderRowReader::readForCache(ReminderRecord& r) const
{
    r.id = number(Id);
    r.ksdate = moment(Ksdate);
    r.jsdate = moment(Jsdate);
    r.kstime = moment(Kstime);
    r.jstime = moment(Jstime);
    r.txdate = moment(Txdate);
    r.txfs = number(Txfs);
    r.txrw = number(Txrw);
    r.cfsj = number(Cfsj);
    r.cfdw = number(Cfdw);
    r.tqsj = number(Tqsj);
    r.tqdw = number(Tqdw);
    r.txweek = text(Txweek);
    r.notxweek = text(Notxweek);
    r.txmonth = text(Txmonth);
    r.nlyear = number(Nlyear);
    r.txdays = text(Txdays);
    r.txlx = text(Txlx);
    r.txbt = text(Txbt);
    r.txnr = CutToBytes(text(Txnr), BulkContentBytes);
    r.txyy = text(Txyy);
    r.txcx = text(Txcx);
    r.txwy = text(Txwy);
    r.nlry = number(Nlry);
    r.cfcs = number(Cfcs);
    r.cfcsdw = number(Cfcsdw);
    r.bytx = number(Bytx);
    r.txzt = number(Txzt);
    r.xctx = number(Xctx);
    r.djsj = number(Djsj);
    r.gbcksj = number(Gbcksj);
    r.gjys = number(Gjys);
    r.qzzx = number(Qzzx);
    r.txdz = number(Txdz);
}

void ReminderRowReader::readForSearch(ReminderRecord& r) const
{
    r.id = number(Id);
    r.ksdate = moment(Ksdate);
    r.jsdate = moment(Jsdate);
    r.kstime = moment(Kstime);
    r.jstime = moment(Jstime);
    r.txdate = moment(Txdate);
    r.txfs = number(Txfs);
    r.cfsj = number(Cfsj);
    r.cfdw = number(Cfdw);
    r.txweek = text(Txweek);
    r.notxweek = text(Notxweek);
    r.txmonth = text(Txmonth);
    r.nlyear = number(Nlyear);
    r.txdays = text(Txdays);
    r.nlry = number(Nlry);
    r.cfcs = number(Cfcs);
    r.cfcsdw = number(Cfcsdw);
    r.bytx = number(Bytx);
    r.txzt = number(Txzt);
    r.xctx = number(Xctx);
    r.txlx = text(Txlx);
    r.txbt = text(Txbt);
}

int32_t ReminderRowReader::readRepeatCounter() const
{
    return number(Cfjs);
}

QString ReminderRowReader::readContent() const
{
    return text(Txnr);
}

QString ReminderRowReader::readTitle() const
{
    return text(Txbt);
}

} // namespace tavrin
