-- Sample catalog for scripts/demo.sh: keyword rules for what a Wine machine reports and a few common
-- products. Written in UTF-8; the demo stores it as GBK, as the delivered catalog holds its texts.
-- KeyWord: required words separated by ";", "#" marks the second group, "^" an excluded word, "$" a word of
-- the version. The analysis row carries the rule's Code, which the catalog's PK_Software repeats.
INSERT INTO ST_Software (PK_Software, Code, Name, VersionName, SoftwareType, KeyWord, Remark) VALUES
  ('WIN7',      'WIN7',      'Windows 7',            '6.1',  'Operating system', 'Windows;$6.1', ''),
  ('WIN10',     'WIN10',     'Windows 10',           '10.0', 'Operating system', 'Windows;$10.0', ''),
  ('WINEMONO',  'WINEMONO',  'Wine Mono',            '',     'Runtime',          'Wine Mono', ''),
  ('WINEGECKO', 'WINEGECKO', 'Wine Gecko',           '',     'Runtime',          'Wine Gecko', ''),
  ('OFFICE',    'OFFICE',    'Microsoft Office',     '',     'Office',           'Microsoft;Office;^Viewer', ''),
  ('WPS',       'WPS',       'WPS Office',           '',     'Office',           'WPS', ''),
  ('SOGOU',     'SOGOU',     '搜狗输入法',           '',     'Input method',     '搜狗输入法', ''),
  ('7ZIP',      '7ZIP',      '7-Zip',                '',     'Archiver',         '7-Zip', '');
