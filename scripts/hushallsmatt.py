#!/usr/bin/env python3
# Usage: scripts/hushallsmatt.py data/hushallsmatt.csv  (reads shared/data above the repository, or $MATLUND_DATA)
# Writes the reviewed table of household units of the national foods. Each food of the three tables
# is tied to a food of a cited table of household measures when their names say the same food (the
# same words, in any order, after the Nordic words are put in Swedish and words for the raw or
# peeled state are set aside), or by the hand-checked pairs below; every pair the script finds was
# read and the wrong ones are listed in AVVISADE. No gram value is computed: Fineli's grams are
# copied with their row; rows of the Norwegian 2015 measures carry only the reference to their row
# (its licence is unclear), and the import reads the grams from the shared file when it is there.
import csv, os, re, sys, zipfile, collections
import xml.etree.ElementTree as ET

def datamapp():
    if os.environ.get('MATLUND_DATA'):
        return os.environ['MATLUND_DATA']
    d = os.path.dirname(os.path.abspath(__file__))
    while d != os.path.dirname(d):
        d = os.path.dirname(d)
        if os.path.isdir(os.path.join(d, 'shared', 'data')):
            return os.path.join(d, 'shared', 'data')
    sys.exit('shared/data not found; set MATLUND_DATA')

DATA = datamapp()
NS = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}

def xlsx_rader(sokvag):
    z = zipfile.ZipFile(sokvag)
    ss = []
    if 'xl/sharedStrings.xml' in z.namelist():
        for si in ET.fromstring(z.read('xl/sharedStrings.xml')).findall('m:si', NS):
            ss.append(''.join(x.text or '' for x in si.iter('{%s}t' % NS['m'])))
    for r in ET.fromstring(z.read('xl/worksheets/sheet1.xml')).iter('{%s}row' % NS['m']):
        ut = {}
        for c in r.findall('m:c', NS):
            kol = re.match(r'[A-Z]+', c.get('r')).group()
            v = c.find('m:v', NS)
            if c.get('t') == 's' and v is not None:
                ut[kol] = ss[int(v.text)]
            elif c.get('t') == 'inlineStr':
                ut[kol] = ''.join(x.text or '' for x in c.iter('{%s}t' % NS['m']))
            else:
                ut[kol] = v.text if v is not None else ''
        yield ut

def tabeller():
    se = []
    for i, r in enumerate(xlsx_rader(os.path.join(DATA, 'livsmedelsverket-se', 'LivsmedelsDB_202602111823.xlsx'))):
        if i >= 3 and r.get('A'):
            se.append((r['B'].strip(), r['A'].strip()))
    no = []
    for i, r in enumerate(xlsx_rader(os.path.join(DATA, 'matvaretabellen-no', 'matvaretabellen2024.xlsx'))):
        if i and r.get('B'):
            no.append((r['A'].strip(), r['B'].strip()))
    dk = [('DK' + r['FoodID'], r['FødevareNavn'])
          for r in csv.DictReader(open(os.path.join(DATA, 'frida-dk', 'clean', 'frida_5.4_foods.csv'), encoding='utf-8'))]
    return {'se': se, 'no': no, 'dk': dk}

def vik(s):
    s = s.lower().replace('ø', 'ö').replace('æ', 'ä')
    for a, b in (('é', 'e'), ('è', 'e'), ('ü', 'u'), ('ê', 'e'), ('ô', 'o'), ('â', 'a')):
        s = s.replace(a, b)
    return s

def ord_i(s):
    return [t for t in re.split(r'[^0-9a-zåäö%]+', vik(s)) if t]

# Norwegian and Danish food words in the Swedish of Fineli's names.
SVENSKA = {
    'eple': 'äpple', 'pära': 'päron', 'päre': 'päron', 'appelsin': 'apelsin', 'sitron': 'citron', 'drue': 'vindruva',
    'jordbär': 'jordgubbe', 'bringebär': 'hallon', 'tyttebär': 'lingon', 'plomme': 'plommon', 'fersken': 'persika',
    'kirsebär': 'körsbär', 'agurk': 'gurka', 'gulrot': 'morot', 'potet': 'potatis', 'hodekål': 'vitkål',
    'brokkoli': 'broccoli', 'erter': 'ärter', 'bönner': 'bönor', 'sopp': 'svamp', 'mais': 'majs', 'melk': 'mjölk',
    'egg': 'ägg', 'kjött': 'kött', 'kylling': 'kyckling', 'laks': 'lax', 'sild': 'sill', 'makrell': 'makrill',
    'reker': 'räkor', 'sukker': 'socker', 'honning': 'honung', 'sjokolade': 'choklad', 'vann': 'vatten',
    'törket': 'torkad', 'hermetisk': 'konserv', 'frossen': 'fryst', 'svin': 'fläsk', 'storfe': 'nöt',
    'kalkun': 'kalkon', 'salat': 'sallad', 'avocado': 'avokado', 'rosiner': 'russin', 'mandler': 'mandel',
    'flöte': 'grädde', 'mel': 'mjöl', 'olje': 'olja', 'sennep': 'senap', 'pepper': 'peppar',
    'purrelök': 'purjolök', 'rödbete': 'rödbeta', 'spinat': 'spenat', 'asparges': 'sparris', 'hvit': 'vit',
    'grönn': 'grön', 'uten': 'utan', 'og': 'och', 'skrelt': 'skalad', 'fersk': 'färsk', 'hvitlök': 'vitlök',
    'äble': 'äpple', 'hindbär': 'hallon', 'gulerod': 'morot', 'kartoffel': 'potatis', 'hvidkål': 'vitkål',
    'mälk': 'mjölk', 'smör': 'smör', 'äg': 'ägg', 'köd': 'kött', 'makrel': 'makrill', 'rejer': 'räkor',
    'chokolade': 'choklad', 'vand': 'vatten', 'fedt': 'fett', 'råt': 'rå', 'kogt': 'kokt', 'stegt': 'stekt',
    'törret': 'torkad', 'konserves': 'konserv', 'dybfrost': 'fryst', 'lög': 'lök', 'hvidlög': 'vitlök',
    'svampe': 'svamp', 'porre': 'purjolök', 'rödbede': 'rödbeta', 'uden': 'utan', 'skrället': 'skalad',
    'frisk': 'färsk', 'hvid': 'vit', 'grön': 'grön', 'olie': 'olja', 'tomatpure': 'tomatpuré',
}
# Words of the raw or peeled state, set aside when names are compared.
TILLSTAND = set('rå uspec färsk skalad hel odlad'.split())

def nyckel(ordlista):
    return tuple(sorted(set(t for t in ordlista if t not in TILLSTAND)))

def oversatt(ordlista):
    return [SVENSKA.get(t, t) for t in ordlista]

# Pairs found by the names and read as wrong: (table code, source food).
AVVISADE = {
    ('DK305', 'Fersk pasta'),          # "Pasta, rå" is dry pasta, not fresh
    ('DK1296', 'Fersk pasta, kokt'),   # plain cooked pasta; "Pasta, kokt" is the match
}
# Source foods never used: their units do not fit the foods their names meet.
AVVISADE_KALLOR = {
    'SPENAT',   # 50 g per dl is packed or frozen spinach; the tables' spinach is fresh leaves
    'VITLÖK',   # its "piece" is one clove, which a table's garlic does not mean
    'SIK, ODLAD',
}
# Hand-checked pairs of foods whose names differ (bread, crispbread, milk, eggs, butter, rice):
# (table code, Norwegian source food, its food group).
HANDPAR = [
    # Swedish foods
    ('29', 'Smør, margarin', 'Smør olje'), ('30', 'Smør, margarin', 'Smør olje'), ('31', 'Smør, margarin', 'Smør olje'),
    ('123', 'Melk', 'Melk og meieriprodukter'), ('127', 'Melk', 'Melk og meieriprodukter'),
    ('114', 'Syrnet melk, kulturmelk, kefir', 'Melk og meieriprodukter'),
    ('119', 'Syrnet melk, kulturmelk, kefir', 'Melk og meieriprodukter'),
    ('128', 'Syrnet melk, kulturmelk, kefir', 'Melk og meieriprodukter'),
    ('2048', 'Syrnet melk, kulturmelk, kefir', 'Melk og meieriprodukter'),
    ('124', 'Yoghurt', 'Melk og meieriprodukter'), ('135', 'Yoghurt', 'Melk og meieriprodukter'),
    ('1713', 'Rømme, crème fraîche, kesam', 'Melk og meieriprodukter'),
    ('1225', 'Egg, rå', 'Egg'), ('702', 'Havregryn', 'Gryn'),
    ('2475', 'Ris, tørr', 'Pasta ris nuddler'), ('2477', 'Ris, tørr', 'Pasta ris nuddler'),
    ('187', 'Pumpernikkel', 'Korn brød kjøpt'), ('193', 'Pitabrød', 'Korn rundstykke kjøpt'),
    ('3791', 'Loff, formstekt', 'Korn brød kjøpt'),
    ('162', 'Knekkebrød, med rug, type Husman', 'Korn kjeks flatbrød knekkebrød'),
    ('166', 'Knekkebrød, tynt, type Rugsprø, Finncrisp', 'Korn kjeks flatbrød knekkebrød'),
    # Norwegian foods
    ('05.343', 'Brød, ekstra grovt', 'Korn brød kjøpt'), ('05.366', 'Brød, ekstra grovt', 'Korn brød kjøpt'),
    ('05.390', 'Brød, ekstra grovt', 'Korn brød kjøpt'), ('05.368', 'Brød, ekstra grovt', 'Korn brød kjøpt'),
    ('05.342', 'Brød, grovt', 'Korn brød kjøpt'), ('05.392', 'Brød, grovt', 'Korn brød kjøpt'),
    ('05.367', 'Brød, grovt', 'Korn brød kjøpt'), ('05.389', 'Brød, grovt', 'Korn brød kjøpt'),
    ('05.393', 'Brød, grovt', 'Korn brød kjøpt'), ('05.362', 'Brød, grovt', 'Korn brød kjøpt'),
    ('05.364', 'Brød, grovt', 'Korn brød kjøpt'), ('05.391', 'Brød, grovt', 'Korn brød kjøpt'),
    ('05.341', 'Brød, halvgrovt', 'Korn brød kjøpt'), ('05.358', 'Brød, halvgrovt', 'Korn brød kjøpt'),
    ('05.360', 'Brød, halvgrovt', 'Korn brød kjøpt'), ('05.359', 'Brød, halvgrovt', 'Korn brød kjøpt'),
    ('05.357', 'Brød, halvgrovt', 'Korn brød kjøpt'), ('05.284', 'Loff, formstekt', 'Korn brød kjøpt'),
    ('05.283', 'Loff, spiral', 'Korn brød kjøpt'), ('05.184', 'Pumpernikkel', 'Korn brød kjøpt'),
    ('05.273', 'Rugbrød, grovt', 'Korn brød kjøpt'), ('05.061', 'Hamburgerbrød', 'Korn rundstykke kjøpt'),
    ('05.188', 'Pitabrød', 'Korn rundstykke kjøpt'), ('05.064', 'Rundstykke, fint', 'Korn rundstykke kjøpt'),
    ('05.144', 'Flatbrød, med havre', 'Korn kjeks flatbrød knekkebrød'),
    ('08.005', 'Smør, margarin', 'Smør olje'), ('08.237', 'Smør, margarin', 'Smør olje'),
    ('01.001', 'Melk', 'Melk og meieriprodukter'), ('01.236', 'Melk', 'Melk og meieriprodukter'),
    ('01.002', 'Melk', 'Melk og meieriprodukter'), ('01.192', 'Melk', 'Melk og meieriprodukter'),
    ('01.231', 'Melk', 'Melk og meieriprodukter'), ('01.292', 'Melk', 'Melk og meieriprodukter'),
    ('01.291', 'Melk', 'Melk og meieriprodukter'), ('01.003', 'Melk', 'Melk og meieriprodukter'),
    ('02.030', 'Egg, rå', 'Egg'), ('02.037', 'Egg, kokt', 'Egg'), ('05.497', 'Havregryn', 'Gryn'),
    ('05.212', 'Ris, tørr', 'Pasta ris nuddler'), ('05.305', 'Ris, tørr', 'Pasta ris nuddler'),
    ('05.306', 'Ris, tørr', 'Pasta ris nuddler'), ('05.289', 'Ris, kokt', 'Pasta ris nuddler'),
    ('05.024', 'Hurtigris, tørr', 'Pasta ris nuddler'), ('05.254', 'Hurtigris, kokt', 'Pasta ris nuddler'),
    # Danish foods
    ('DK6', 'Melk', 'Melk og meieriprodukter'), ('DK33', 'Melk', 'Melk og meieriprodukter'),
    ('DK1066', 'Melk', 'Melk og meieriprodukter'), ('DK1049', 'Melk', 'Melk og meieriprodukter'),
    ('DK1052', 'Smør, margarin', 'Smør olje'), ('DK1015', 'Smør, margarin', 'Smør olje'),
    ('DK1670', 'Rugbrød, grovt', 'Korn brød kjøpt'), ('DK1671', 'Rugbrød, grovt', 'Korn brød kjøpt'),
    ('DK861', 'Loff, formstekt', 'Korn brød kjøpt'), ('DK480', 'Havregryn', 'Gryn'),
    ('DK444', 'Havregryn', 'Gryn'),
]

# Reviewed pairs of foods whose names differ from the source's (a Danish cut of beef and the booklet's
# "Storfekjøtt", a Norwegian brand of fish cakes and "Fiskekaker"), one per line: table code, its name,
# source, the source's food id (Fineli) or food group (the 2015 booklet), the source's name. A food of
# a group the source names as a whole (lean fish, raw beef, hard cheese) takes that group's units; the
# state must be the same (raw with raw, cooked with cooked, dry with dry). Every line was read.
PARFIL = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'hushallsmatt_par.csv')

def las_par():
    fineli, norsk = collections.defaultdict(list), collections.defaultdict(list)
    for r in csv.DictReader(open(PARFIL, encoding='utf-8')):
        if r['kalla'] == 'Fineli 20':
            fineli[r['kod']].append(r['kallid'])
        else:
            norsk[r['kod']].append((r['kallnamn'], r['kallid']))
    return fineli, norsk

# A piece over this many grams (a whole cabbage or fish) or under 1 g (a raisin) is no household unit.
STORSTA_STYCKE = 1000

# Units as the program shows them (at most 10 characters, the tables' unit width), in the order
# they are offered: a piece or slice first, then the measures, then portions.
FINELI_ENHET = {'KPL_M': 'st', 'DL': 'dl', 'PORTM': 'portion', 'RKL': 'msk', 'TL': 'tsk',
                'KPL_S': 'st, liten', 'KPL_L': 'st, stor'}
NORSK_ENHET = {'stk': 'st', 'stk_netto': 'st', 'skive': 'skiva', 'til_brødskive': 'på smörgås', 'dl': 'dl',
               'porsjon': 'portion', 'ss': 'msk', 'ts': 'tsk', 'båt': 'klyfta', 'kule': 'kula',
               'rute': 'ruta', 'bukett': 'bukett', 'neve': 'näve', 'ring': 'ring', 'blad': 'blad',
               'sukkerbit': 'sockerbit', 'terning': 'tärning'}
ORDNING = ['st', 'skiva', 'på smörgås', 'dl', 'portion', 'msk', 'tsk', 'st, liten', 'st, stor']

def main(utfil):
    fineli = collections.OrderedDict()
    for r in csv.DictReader(open(os.path.join(DATA, 'household-units', 'fi_fineli_r20_household_units.csv'), encoding='utf-8')):
        fineli.setdefault(r['fineli_foodid'], []).append(r)
    norsk = collections.OrderedDict()
    for r in csv.DictReader(open(os.path.join(DATA, 'household-units', 'no_helsedir2015_household_units.csv'), encoding='utf-8')):
        if not r['variant']:  # a cell of several sizes does not say which is which
            norsk.setdefault((r['source_food_name'], r['food_group']), []).append(r)
    fk, nk, nk_sv = {}, {}, {}
    for fid, rader in fineli.items():
        if rader[0]['source_food_name'] not in AVVISADE_KALLOR:
            fk.setdefault(nyckel(ord_i(rader[0]['source_food_name'])), []).append(fid)
    for k in norsk:
        nk.setdefault(nyckel(ord_i(k[0])), []).append(k)
        nk_sv.setdefault(nyckel(oversatt(ord_i(k[0]))), []).append(k)
    hand = collections.defaultdict(list)
    for kod, namn, grupp in HANDPAR:
        assert (namn, grupp) in norsk, (namn, grupp)
        hand[kod].append((namn, grupp))
    par_fineli, par_norsk = las_par()
    for kod, lista in par_norsk.items():
        for k in lista:
            assert k in norsk, (kod, k)
            if k not in hand[kod]:
                hand[kod].append(k)
    for kod, lista in par_fineli.items():
        for fid in lista:
            assert fid in fineli, (kod, fid)

    ut = []
    for land, foods in tabeller().items():
        for kod, namn in foods:
            o = ord_i(namn)
            k_sv = nyckel(o if land == 'se' else oversatt(o))
            f = [fid for fid in fk.get(k_sv, [])][:1]
            f += [fid for fid in par_fineli.get(kod, []) if fid not in f]
            n = (nk.get(nyckel(o), []) if land == 'no' else nk_sv.get(k_sv, []))[:1] + hand.get(kod, [])
            n = [k for k in n if (kod, k[0]) not in AVVISADE]
            # A name match first, then the reviewed pairs, one food of the booklet per food.
            n = n[:1]
            kandidater = []
            for fid in f:
                rader = [r for r in fineli[fid] if r['unit_code'] in FINELI_ENHET]
                # A drink's "piece" (a dl weighs 100 g) is a cup or a bottle, no piece: the dl comes first.
                if any(r['unit_code'] == 'DL' and float(r['grams']) == 100 for r in rader):
                    rader = [r for r in rader if not r['unit_code'].startswith('KPL')]
                kandidater.append([(FINELI_ENHET[r['unit_code']], r['grams'], r['grams'], 'Fineli 20',
                                    r['source_id'], r['source_food_name']) for r in rader])
            for k in n:
                rader = [r for r in norsk[k] if r['unit_norm'] in NORSK_ENHET]
                enheter = collections.Counter(NORSK_ENHET[r['unit_norm']] for r in rader)
                # A unit the booklet gives twice for one food (two slice sizes) is left out.
                # Its grams are only checked here, never written (the booklet's licence is unclear).
                kandidater.append([(NORSK_ENHET[r['unit_norm']], '', r['grams'], 'Helsedir 2015', r['source_id'], k[0])
                                   for r in rader if enheter[NORSK_ENHET[r['unit_norm']]] == 1])
            if land == 'no':
                kandidater.reverse()  # the Norwegian booklet first for Norwegian foods
            valda = {}
            for rader in kandidater:
                for enhet, gram, kontroll, kalla, rad, kallnamn in rader:
                    g = float(kontroll)
                    # A whole fish or cabbage and a single raisin are no household units.
                    if enhet.startswith('st') and (g > STORSTA_STYCKE or g < 1):
                        continue
                    valda.setdefault(enhet, (enhet, gram, kalla, rad, kallnamn))
            for enhet in sorted(valda, key=lambda e: ORDNING.index(e) if e in ORDNING else len(ORDNING)):
                ut.append((kod, namn) + valda[enhet])
    with open(utfil, 'w', encoding='utf-8', newline='') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(['kod', 'livsmedel', 'enhet', 'gram', 'kalla', 'kallrad', 'kallnamn'])
        w.writerows(ut)
    print('%d rader, %d livsmedel' % (len(ut), len(set(r[0] for r in ut))))
    per = collections.Counter('dk' if k.startswith('DK') else 'no' if '.' in k else 'se' for k in set(r[0] for r in ut))
    print('livsmedel med hushållsmått: svenska %d, norska %d, danska %d' % (per['se'], per['no'], per['dk']))

if __name__ == '__main__':
    main(sys.argv[1])
