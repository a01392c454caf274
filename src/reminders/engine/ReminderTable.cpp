#include "ReminderTable.h"

#include "store/TableLayout.h"

namespace tavrin::ReminderTable {

QString InsertStatement()
{
    return QStringLiteral(
        "insert into txsj(ksdate,jsdate,kstime,jstime,txdate,txfs,txrw,cfsj,cfdw,tqsj,tqdw,txweek,notxweek,txmonth,"
        "nlyear,nlry,txdays,txbt,txnr,txyy,txcx,txwy,txlx,cfcs,cfjs,cfcsdw,bytx,txzt,xctx,djsj,gbcksj,gjys,qzzx,txdz,"
        "tjdate,gxdate) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
}

DbParams InsertParams(const ReminderRecord& r, DateTime now)
{
    return {r.ksdate, r.jsdate, r.kstime, r.jstime, r.txdate, r.txfs, r.txrw, r.cfsj, r.cfdw, r.tqsj, r.tqdw,
            r.txweek, r.notxweek, r.txmonth, r.nlyear, r.nlry, r.txdays, r.txbt, r.txnr, r.txyy, r.txcx, r.txwy,
            r.txlx, r.cfcs, r.cfjs, r.cfcsdw, r.bytx, r.txzt, r.xctx, r.djsj, r.gbcksj, r.gjys, r.qzzx, r.txdz,
            now, now};
}

QString UpdateStatement()
{
    return QStringLiteral(
        "update txsj set ksdate=?,jsdate=?,kstime=?,jstime=?,txdate=?,txfs=?,txrw=?,cfsj=?,cfdw=?,tqsj=?,tqdw=?,"
        "txweek=?,notxweek=?,txmonth=?,txdays=?,nlyear=?,nlry=?,txbt=?,txnr=?,txyy=?,txcx=?,txwy=?,txlx=?,cfcs=?,"
        "cfjs=?,cfcsdw=?,bytx=?,txzt=?,xctx=?,djsj=?,gbcksj=?,gjys=?,qzzx=?,txdz=?,gxdate=? where id=?");
}

DbParams UpdateParams(const ReminderRecord& r, DateTime now)
{
    return {r.ksdate, r.jsdate, r.kstime, r.jstime, r.txdate, r.txfs, r.txrw, r.cfsj, r.cfdw, r.tqsj, r.tqdw,
            r.txweek, r.notxweek, r.txmonth, r.txdays, r.nlyear, r.nlry, r.txbt, r.txnr, r.txyy, r.txcx, r.txwy,
            r.txlx, r.cfcs, r.cfjs, r.cfcsdw, r.bytx, r.txzt, r.xctx, r.djsj, r.gbcksj, r.gjys, r.qzzx, r.txdz,
            now, r.id};
}

QString SnoozeStatement()
{
    return QStringLiteral("update txsj set xctx=?,txdate=? where id=?");
}

QString RepeatCounterStatement()
{
    return QStringLiteral("update txsj set cfjs=? where id=?");
}

QString PauseStatement()
{
    return QStringLiteral("update txsj set txzt=1 where id=?");
}

QString ResumeStatement()
{
    return QStringLiteral("update txsj set txzt=0 where id=?");
}

QString LoadPageStatement()
{
    return QStringLiteral(
        "select id,ksdate,jsdate,kstime,jstime,txdate,txfs,txrw,cfsj,cfdw,tqsj,tqdw,txweek,notxweek,txmonth,nlyear,"
        "txdays,txlx,txbt,substr(txnr,1,100) as txnr,txyy,txcx,txwy,nlry,cfcs,cfjs,cfcsdw,bytx,txzt,xctx,djsj,"
        "gbcksj,gjys,qzzx,txdz from txsj where id>? order by id limit %1")
        .arg(LoadPageRows);
}

QString CountStatement()
{
    return QStringLiteral("select count(*) from txsj");
}

QString SelectAllStatement()
{
    return QStringLiteral("select * from txsj");
}

QString SelectByIdStatement()
{
    return QStringLiteral("select * from txsj where id=?");
}

QString SelectNewestStatement()
{
    return QStringLiteral("select * from txsj order by id desc limit 1");
}

QString SelectTypesStatement()
{
    return QStringLiteral("select distinct(txlx) as lx from txsj");
}

bool IsOrderColumn(QStringView name)
{
    for (const ColumnLayout& column : ReminderTableLayout().columns) {
        if (name == QLatin1String(column.name)) {
            return true;
        }
    }
    return false;
}

} // namespace tavrin::ReminderTable
