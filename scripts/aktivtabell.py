#!/usr/bin/env python3
# Usage: scripts/aktivtabell.py data/aktiv.txt  (reads ../shared/data/compendium-physical-activities-2011)
# Writes data/aktiv.txt from the 2011 Compendium of Physical Activities: the chosen codes with Swedish
# names and groups; the factor is the Compendium's MET value for the code.
import sys
import os
src = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'shared', 'data',
                   'compendium-physical-activities-2011', 'compendiumofphysicalactivities.csv')
met = {}
for i, line in enumerate(open(src, encoding='utf-8')):
    if i < 2: continue
    f = line.rstrip('\n').split('|')
    if len(f) > 5 and f[4]:
        met[f[4]] = f[5]
G = {}
def g(grupp, rader):
    for kod, namn in rader:
        G.setdefault(grupp, []).append((kod, namn))

g('Vila och vardag', [
 ('07030','Sömn'), ('07011','Ligga stilla, vila i sängen'), ('07010','Ligga och titta på TV'),
 ('07020','Sitta och titta på TV'), ('07021','Sitta stilla'), ('07040','Stå stilla, köa'),
 ('07075','Meditera'), ('07070','Ligga och läsa'), ('09030','Sitta och läsa bok eller tidning'),
 ('09055','Sitta och prata, telefonera eller skriva sms'), ('09050','Stå och prata eller telefonera'),
 ('09045','Spela tv-spel eller datorspel, sittande'), ('09000','Spela sällskapsspel, sittande'),
 ('09010','Spela kort'), ('09013','Spela schack'), ('09060','Studera, läsa och skriva'),
 ('09065','Sitta på lektion eller föreläsning'), ('09115','Titta på idrott som åskådare'),
 ('07025','Se film på bio eller lyssna på musik'), ('20000','Sitta i kyrkan, delta i gudstjänst'),
 ('20020','Stå och sjunga i kyrkan eller kör'), ('09100','Umgås med familj och vänner, sittande'),
])
g('Personlig vård', [
 ('13030','Äta, sittande'), ('13035','Äta eller prata, stående'), ('13020','Klä på och av sig'),
 ('13050','Duscha och torka sig'), ('13010','Bada, sittande'), ('13040','Tvätta sig, raka sig, borsta tänderna'),
 ('13045','Göra frisyr, stående'), ('13000','Göra sig i ordning för natten'),
])
g('Hushåll', [
 ('05050','Laga mat, stående eller sittande'), ('05049','Laga mat, måttlig ansträngning'),
 ('05051','Duka och servera'), ('05041','Diska för hand'), ('05042','Duka av och diska'),
 ('05035','Köksarbete i allmänhet'), ('05010','Sopa golv'), ('05043','Dammsuga'),
 ('05021','Moppa golv'), ('05032','Damma och putsa möbler'), ('05022','Putsa fönster'),
 ('05030','Städa huset, måttlig ansträngning'), ('05130','Skura golv eller badrum'),
 ('05040','Plocka undan, byta sängkläder, bära ut sopor'), ('05100','Bädda sängen'),
 ('05070','Stryka'), ('05090','Tvätta, hänga och vika tvätt'), ('05092','Tvätta för hand och hänga tvätt'),
 ('05060','Handla mat med eller utan kundvagn'), ('05065','Handla kläder och annat'),
 ('05055','Bära hem och packa upp matkassar'), ('05056','Bära matkassar uppför trappor'),
 ('05080','Sticka, sy eller slå in paket, sittande'), ('05082','Sy på maskin'),
 ('05120','Flytta möbler, bära lådor'), ('05150','Bära möbler eller lådor uppför trappor'),
 ('05148','Vattna blommor'), ('05149','Elda i kamin eller öppen spis'),
 ('05026','Flera hushållssysslor samtidigt, måttlig ansträngning'),
 ('05027','Flera hushållssysslor samtidigt, tung ansträngning'),
 ('06225','Tvätta och vaxa bilen'), ('05020','Storstädning, tvätta bil eller fönster'),
])
g('Barn och djur', [
 ('05184','Sköta spädbarn'), ('05185','Sköta barn sittande (klä, mata, bada)'),
 ('05186','Sköta barn stående (klä, mata, bada)'), ('05183','Stå och hålla ett barn'),
 ('05181','Gå och bära ett litet barn'), ('05189','Amma, sittande eller liggande'),
 ('05170','Leka med barn, sittande'), ('05171','Leka med barn, stående'),
 ('05175','Leka med barn, gå och springa, måttligt'), ('05180','Leka med barn, gå och springa, livligt'),
 ('17100','Gå med barnvagn eller med barn'), ('05053','Mata husdjur'),
 ('05197','Sköta husdjur i allmänhet'), ('17165','Rasta hunden'),
 ('05193','Leka med djur, gå och springa'), ('05200','Vårda äldre eller funktionshindrad vuxen'),
])
g('Trädgård', [
 ('08245','Trädgårdsarbete, måttlig ansträngning'), ('08260','Trädgårdsarbete, lätt'),
 ('08262','Trädgårdsarbete, tungt'), ('08095','Klippa gräsmattan'), ('08120','Klippa gräs med motorgräsklippare'),
 ('08110','Klippa gräs med handgräsklippare'), ('08100','Klippa gräs med åkgräsklippare'),
 ('08160','Kratta löv eller gräsmatta'), ('08240','Rensa ogräs'), ('08050','Gräva och spa i trädgården'),
 ('08052','Gräva, tung ansträngning'), ('08145','Plantera och så, måttlig ansträngning'),
 ('08135','Plantera om krukväxter och plantor'), ('08150','Plantera träd'),
 ('08210','Klippa häck eller buskar för hand'), ('08215','Klippa häck med motorsax, blåsa löv'),
 ('08230','Vattna trädgården'), ('08255','Köra skottkärra'), ('08246','Plocka frukt och bär'),
 ('08019','Hugga ved, måttlig ansträngning'), ('08020','Hugga och klyva ved, tung ansträngning'),
 ('08010','Bära och stapla ved'), ('08060','Arbeta med motorsåg eller jordfräs'),
 ('08195','Skotta snö för hand, måttlig ansträngning'), ('08202','Skotta snö för hand, tung ansträngning'),
 ('08130','Köra snöslunga'),
])
g('Reparationer och bygg', [
 ('06126','Reparationer i hemmet, lätta'), ('06127','Reparationer i hemmet, måttliga'),
 ('06128','Reparationer i hemmet, tunga'), ('06040','Snickra i verkstad'),
 ('06072','Renovera hemma, måttlig ansträngning'), ('06160','Måla inomhus, tapetsera'),
 ('06150','Måla huset utvändigt'), ('06180','Lägga tak'), ('06030','Reparera bil'),
 ('06130','Lägga eller ta bort mattor'), ('06140','Lägga kakel eller plastmatta'),
 ('06167','Rörarbete'), ('06100','Rensa hängrännor'), ('06070','Såga hårt trä för hand'),
 ('06200','Skrapa och måla båten'),
])
g('Arbete', [
 ('11580','Sittande arbete, lätt (kontor, dator, labb)'), ('11585','Sitta i möte'),
 ('11770','Skriva på dator'), ('11590','Sittande arbete, måttligt (truck, kran)'),
 ('11600','Stående arbete, lätt (butik, bar, bibliotek)'), ('11610','Stående arbete, lätt till måttligt (montering, svetsning)'),
 ('11615','Stående arbete med lyft av 5-10 kg'), ('11630','Stående tungt arbete (murning, lyft över 25 kg)'),
 ('11792','Gå i tjänsten, måttlig takt'), ('11793','Gå i tjänsten, rask takt'),
 ('11800','Gå och bära lätta saker i tjänsten'), ('11820','Gå och bära 10-25 kg'),
 ('11830','Gå och bära 25-35 kg'), ('11115','Kock'), ('11413','Köksbiträde'), ('11015','Bagare, lätt arbete'),
 ('11010','Bagare, måttligt arbete'), ('11070','Städare på hotell, bädda och städa'),
 ('11125','Lokalvård, lätt'), ('11126','Lokalvård, måttlig (golvmaskin, moppa)'),
 ('11378','Frisör, manikyr, makeup'), ('11485','Massör, stående'), ('11006','Flygvärdinna'),
 ('11529','Brevbärare, gå och dela ut post'), ('11375','Sophämtare'),
 ('11766','Lastbilschaufför, lasta och lossa'), ('11040','Snickare, måttligt arbete'),
 ('11042','Snickare, tungt arbete'), ('11120','Byggarbete utomhus'), ('11130','Elektriker'),
 ('11516','Rörmokare'), ('11480','Murare, betongarbete'), ('11514','Målare'),
 ('11430','Verkstadsarbete, svarvning, svetsning'), ('11708','Stålverk, måttligt arbete'),
 ('11780','Arbeta med tryckluftsverktyg, borrmaskin'), ('11790','Arbeta med spade, hacka eller spett'),
 ('11540','Gräva diken för hand'), ('11476','Kroppsarbete, måttligt'), ('11477','Kroppsarbete, tungt'),
 ('11475','Kroppsarbete, lätt'), ('11146','Lantbruk, måttligt (utfodra djur, gödsla)'),
 ('11145','Lantbruk, tungt (pressa hö, mocka)'), ('11147','Lantbruk, lätt'),
 ('11170','Köra traktor eller skördetröska'), ('11210','Mjölka för hand'), ('11220','Mjölka med maskin'),
 ('11192','Sköta djur (ryktning, klippning av får)'), ('11381','Stallarbete, utfodra och mocka'),
 ('11264','Skogsarbete, måttligt (motorsåg, röjning)'), ('11266','Skogsarbete, tungt (fällning, kvistning)'),
 ('11248','Yrkesfiske, måttligt'), ('11249','Yrkesfiske, tungt'), ('11240','Brandman, allmänt'),
 ('11528','Polis, gripa person'), ('11526','Polis, köra radiobil'), ('11805','Skjuta rullstol i tjänsten'),
 ('11003','Gå vid gåbord (skrivbord med löpband)'), ('11593','Leda lätt träningspass, sittande'),
])
g('Gång', [
 ('17151','Promenera mycket långsamt (under 3 km/h)'), ('17152','Gå långsamt, 3 km/h'),
 ('17170','Gå, 4 km/h'), ('17190','Gå i måttlig takt, 5 km/h'), ('17200','Gå rask promenad, 5,5 km/h'),
 ('17220','Gå mycket rask promenad, 6,5 km/h'), ('17230','Gå mycket mycket rask, 7 km/h'),
 ('17231','Gå, 8 km/h'), ('17160','Promenera för nöjes skull'), ('17250','Promenad på rasten'),
 ('17270','Gå till arbetet eller skolan'), ('17161','Gå till och från bil eller buss'),
 ('17150','Gå omkring hemma'), ('17210','Gå uppför svag lutning'), ('17211','Gå uppför brant backe'),
 ('17180','Gå nedför backe'), ('17262','Gå i sand eller på plöjd åker'),
 ('17302','Stavgång, måttlig takt'), ('17305','Stavgång, snabb takt'), ('17310','Stavgång uppför'),
 ('17133','Gå i trappor, långsamt'), ('17134','Gå i trappor, snabbt'), ('17070','Gå nedför trappor'),
 ('17026','Bära lätt last uppför trappor'), ('17028','Bära 10-25 kg uppför trappor'),
 ('17020','Bära väska på 7 kg, plan mark'), ('17140','Gå med kryckor'), ('17105','Skjuta rullstol'),
 ('17110','Gång (tävlingsgång)'), ('17085','Fågelskådning, långsam gång'),
])
g('Löpning', [
 ('12010','Jogga och gå omväxlande'), ('12020','Jogga'), ('12025','Jogga på stället'),
 ('12029','Springa, 6,5 km/h'), ('12030','Springa, 8 km/h'), ('12050','Springa, 10 km/h'),
 ('12060','Springa, 11 km/h'), ('12070','Springa, 11,5 km/h'), ('12090','Springa, 13 km/h'),
 ('12110','Springa, 14,5 km/h'), ('12120','Springa, 16 km/h'), ('12130','Springa, 18 km/h'),
 ('12132','Springa, 19 km/h'), ('12140','Terränglöpning'), ('12170','Springa uppför trappor'),
 ('12180','Löpträning på bana i lag'), ('12190','Springa med barnvagn'), ('12200','Springa maraton'),
])
g('Cykling', [
 ('01018','Cykla i lugn takt, 9 km/h'), ('01010','Cykla långsamt, under 16 km/h'),
 ('01019','Cykla för nöjes skull, 15 km/h'), ('01011','Cykla till och från arbetet'),
 ('01020','Cykla, 16-19 km/h, lätt ansträngning'), ('01030','Cykla, 19-22 km/h, måttlig ansträngning'),
 ('01040','Cykla, 22-25 km/h, snabbt'), ('01050','Cykla, 26-30 km/h, mycket snabbt'),
 ('01060','Cykla över 32 km/h, tävling'), ('01015','Cykla i allmänhet'),
 ('01013','Cykla på grusväg, måttlig takt'), ('01009','Mountainbike i allmänhet'),
 ('01003','Mountainbike uppför, hård ansträngning'), ('01008','BMX-cykling'),
 ('02011','Motionscykel, 30-50 watt, lätt'), ('02017','Motionscykel, 51-89 watt'),
 ('02012','Motionscykel, 90-100 watt, måttlig'), ('02013','Motionscykel, 101-160 watt, hård'),
 ('02014','Motionscykel, 161-200 watt, mycket hård'), ('02019','Spinningpass'),
])
g('Träning och gym', [
 ('02050','Styrketräning, tung (styrkelyft, bodybuilding)'), ('02054','Styrketräning, flera övningar, 8-15 repetitioner'),
 ('02052','Knäböj med skivstång'), ('02035','Cirkelträning, måttlig'), ('02040','Cirkelträning med kettlebells, hård'),
 ('02020','Gymnastikövningar (armhävningar, situps), hård'), ('02022','Gymnastikövningar, måttliga'),
 ('02024','Gymnastikövningar, lätta (situps, magövningar)'), ('02030','Ryggövningar och lätt gymnastik'),
 ('02061','Gympass på gym, blandat'), ('02062','Konditionspass på gym'), ('02064','Träna hemma'),
 ('02048','Crosstrainer, måttlig ansträngning'), ('02065','Trappmaskin'), ('02071','Roddmaskin, måttlig'),
 ('02072','Roddmaskin, 100 watt'), ('02073','Roddmaskin, 150 watt, hård'), ('02074','Roddmaskin, 200 watt, mycket hård'),
 ('02068','Hoppa rep'), ('02101','Stretching, lätt'), ('02105','Pilates'), ('02150','Yoga, hatha'),
 ('02160','Yoga, power'), ('02120','Vattengympa'), ('02110','Leda gympapass'), ('02008','Militär hinderbana, bootcamp'),
 ('02001','Rörelsespel på spelkonsol, lätt'), ('02003','Rörelsespel på spelkonsol, måttligt'),
 ('02140','Träningsvideo, lätt (yoga, stretching)'), ('02143','Träningsvideo, måttlig'),
])
g('Dans', [
 ('03015','Aerobics i allmänhet'), ('03020','Aerobics, lågintensiv'), ('03021','Aerobics, högintensiv'),
 ('03016','Steppassning, 15-20 cm steg'), ('03010','Balett, modern dans eller jazzdans, träning'),
 ('03012','Balett eller modern dans, uppträdande'), ('03031','Dans i allmänhet (disco, folkdans, linedance)'),
 ('03030','Sällskapsdans, snabb'), ('03040','Sällskapsdans, långsam (vals, foxtrot, tango)'),
 ('03025','Salsa, magdans och andra danser'), ('03038','Tävlingsdans'), ('03014','Steppdans'),
])
g('Bollsporter', [
 ('15605','Fotboll, match'), ('15610','Fotboll, spontanspel'), ('15330','Handboll, lag'),
 ('15040','Basket, match'), ('15055','Basket i allmänhet'), ('15070','Basket, skjuta på korg'),
 ('15711','Volleyboll, tävling inomhus'), ('15720','Volleyboll, motion'), ('15725','Beachvolleyboll'),
 ('15360','Ishockey i allmänhet'), ('15362','Ishockey, match'), ('15350','Landhockey'),
 ('15560','Rugby, match'),
 ('15620','Brännboll, softboll eller baseboll'), ('15230','Amerikansk fotboll, motion'),
 ('15240','Frisbee'), ('15250','Ultimate frisbee'), ('15235','Kasta boll med varandra'),
])
g('Racketsporter', [
 ('15675','Tennis i allmänhet'), ('15685','Tennis, dubbel'), ('15690','Tennis, singel'),
 ('15030','Badminton, motion'), ('15020','Badminton, tävling'), ('15652','Squash'),
 ('15660','Bordtennis'), ('15530','Racketboll, motion'),
])
g('Övrig idrott', [
 ('15255','Golf i allmänhet'), ('15265','Golf, gå och bära klubborna'), ('15285','Golf, gå och dra vagn'),
 ('15290','Golf med golfbil'), ('15270','Minigolf, driving range'), ('15090','Bowling'),
 ('15080','Biljard'), ('15180','Dart'), ('15465','Boule, kubb'), ('15170','Curling'),
 ('15010','Bågskytte'), ('15200','Fäktning'), ('15300','Redskapsgymnastik'),
 ('15430','Kampsport, måttlig takt (judo, karate, kickboxning)'), ('15425','Kampsport, långsam takt, träning'),
 ('15100','Boxning i ring'), ('15110','Boxning, säck'), ('15730','Brottning'),
 ('15370','Ridning i allmänhet'), ('15400','Ridning, skritt'), ('15390','Ridning, trav'),
 ('15395','Ridning, galopp'), ('15402','Ridning, hoppning'), ('15380','Sadla och rykta häst'),
 ('15533','Bergsklättring'), ('15537','Klättring, lätt till medelsvår'), ('15535','Klättring, svår'),
 ('15480','Orientering'), ('15590','Rullskridskor'), ('15591','Inlines, motionstakt'),
 ('15592','Inlines, träningstakt'), ('15580','Skateboard'), ('15700','Studsmatta'),
 ('15670','Tai chi, qi gong'), ('15732','Friidrott, kast'), ('15733','Friidrott, hopp'),
 ('15734','Friidrott, hinder och häck'), ('15140','Träna ett lag (coach)'), ('15470','Motocross, fyrhjuling'),
 ('15440','Jonglera'), ('15135','Lekar, vuxna som leker barnlekar'),
])
g('Vattenaktiviteter', [
 ('18310','Simma lugnt, inte längder'), ('18240','Simma längder, crawl, lugnt'),
 ('18230','Simma längder, crawl, snabbt'), ('18265','Simma bröstsim, motion'),
 ('18260','Simma bröstsim, träning'), ('18255','Simma ryggsim, motion'), ('18250','Simma ryggsim, träning'),
 ('18270','Simma fjärilsim'), ('18300','Simma i sjö, hav eller älv'), ('18350','Trampa vatten, måttligt'),
 ('18355','Vattengymnastik'), ('18366','Vattenjogging'), ('18367','Gå i vatten, lugnt'),
 ('18368','Gå i vatten, måttligt'), ('18090','Simhopp'), ('18360','Vattenpolo'),
 ('18070','Paddla kanot eller ro, för nöjes skull'), ('18040','Paddla kanot eller ro, lätt, 3-6 km/h'),
 ('18050','Paddla kanot eller ro, måttligt, 6-9 km/h'), ('18060','Paddla kajak eller ro, tävling'),
 ('18100','Paddla kajak, måttligt'), ('18020','Kanotpaddling på tur'), ('18030','Bära kanot'),
 ('18370','Forsränning, forspaddling'), ('18225','Paddla SUP, stående'), ('18110','Trampbåt'),
 ('18120','Segla, vindsurfa'), ('18130','Kappsegling'), ('18010','Köra motorbåt'),
 ('18012','Åka motorbåt som passagerare'), ('18150','Vattenskidor, wakeboard'), ('18160','Köra vattenskoter'),
 ('18200','Dyka med tuber'), ('18210','Snorkla'), ('18220','Surfa'), ('18380','Vindsurfing'),
])
g('Vinteraktiviteter', [
 ('19080','Längdskidor, långsamt, 4 km/h'), ('19090','Längdskidor, måttligt, 6,5-8 km/h'),
 ('19100','Längdskidor, raskt, 8-12,5 km/h'), ('19110','Längdskidor, elittakt, över 13 km/h'),
 ('19135','Längdskidor, skate'), ('19130','Längdskidor uppför, max ansträngning'),
 ('19175','Rullskidor, elit'), ('19150','Utförsåkning eller snowboard, lätt'),
 ('19160','Utförsåkning eller snowboard, måttlig'), ('19170','Utförsåkning, tävling'),
 ('19030','Skridskor i allmänhet'), ('19020','Skridskor, lugnt'), ('19040','Skridskor, snabbt'),
 ('19050','Hastighetsåkning på skridskor, tävling'), ('19018','Konståkning, isdans'),
 ('19180','Åka pulka, kälke eller bob'), ('19190','Snöskor, måttligt'), ('19192','Snöskor, hårt'),
 ('19200','Köra snöskoter'), ('19202','Åka snöskoter som passagerare'), ('19005','Hundspann, köra'),
 ('19011','Pimpla, sittande'), ('19010','Borra hål i isen, flytta fiskebod'),
 ('19252','Skotta snö, måttligt'), ('19254','Skotta snö, hårt'),
])
g('Friluftsliv, jakt och fiske', [
 ('17080','Vandra i terräng'), ('17082','Vandra på stigar över fält och kullar'), ('17010','Vandra med packning'),
 ('17012','Fjällvandring med dagsryggsäck'), ('17033','Gå i backar utan packning'),
 ('17040','Gå i backar med 5-9 kg packning'), ('17050','Gå i backar med 10-19 kg packning'),
 ('17060','Gå i backar med över 19 kg packning'), ('09110','Campa (stå, gå, sitta)'),
 ('04001','Fiska i allmänhet'), ('04030','Fiska från båt, sittande'), ('04040','Fiska från strand, stående'),
 ('04020','Fiska längs ån, gå'), ('04050','Fiska i vadarbyxor'), ('04063','Lägga och vittja nät'),
 ('04100','Jakt i allmänhet'), ('04080','Älg- och hjortjakt'), ('04085','Jakt från pass'),
 ('04081','Dra fälld älg eller hjort'), ('04110','Fågeljakt (fasan, ripa)'), ('04120','Småviltsjakt (hare)'),
 ('04125','Vandra med jaktutrustning'), ('04130','Pistol- eller lerduveskytte'), ('08248','Plocka bär och svamp i skogen'),
])
g('Musik och hobby', [
 ('10070','Spela piano'), ('10120','Spela gitarr, sittande'), ('10125','Spela gitarr i rockband, stående'),
 ('10040','Spela trummor'), ('10100','Spela fiol'), ('10020','Spela cello'), ('10050','Spela flöjt'),
 ('10090','Spela trumpet'), ('10080','Spela trombon'), ('10010','Spela dragspel'),
 ('10074','Spela instrument i allmänhet'), ('10131','Spela i marschorkester'), ('10030','Dirigera'),
 ('09040','Skriva, skrivbordsarbete'), ('09020','Rita, måla, stående'),
 ('09075','Hantverk sittande (snida, väva, spinna), lätt'), ('09090','Hantverk stående, måttligt'),
 ('09106','Turista till fots'), ('09105','Turista i bil eller buss'),
])
g('Transport', [
 ('16010','Köra bil'), ('16015','Åka bil'), ('16016','Åka buss eller tåg'),
 ('16050','Köra lastbil eller buss'), ('16030','Köra moped eller motorcykel'),
 ('16020','Flyga flygplan eller helikopter'), ('17031','Lasta och lossa bilen'),
 ('16060','Gå som transport, 5 km/h'),
])
rader = []
sett = set()
for grupp, lista in G.items():
    for kod, namn in lista:
        if kod not in met:
            sys.exit('saknas: ' + kod)
        if namn in sett:
            sys.exit('dubbel: ' + namn)
        sett.add(namn)
        v = met[kod]
        if '.' in v:
            v = v.rstrip('0').rstrip('.') if v.endswith('0') else v
        rader.append('0;%s;%s;%s;' % (grupp, namn, v))
print(len(rader), file=sys.stderr)
open(sys.argv[1], 'wb').write(('\r\n'.join(rader) + '\r\n').encode('cp1252'))
